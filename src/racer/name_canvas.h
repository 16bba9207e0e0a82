#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brisquel {

class WorldText;

/// A racer's name label, turned to the camera. It stays as the template has it unless names are switched on.
class NameCanvas : public Component {
public:
    void Init(const std::string& name);
    void SetPlayerName(const std::string& name);

private:
    friend struct RacerBlueprint;

    void LateUpdate() override;

    /// Below this object, whose +z points at the camera.
    Ref<WorldText> _nameText;
    Ref<Object> _camTrn;
};

}  // namespace brisquel
