#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace brisquel {

class Ribbon;

/// Streamers behind the parts of a racer's body, for the skill `Trail`. They start switched off.
class CharacterTrailModifier : public Component {
public:
    void Init();
    void SetTrailActive(bool isActive);

private:
    std::vector<Ref<Ribbon>> _trailEffectList;
};

}  // namespace brisquel
