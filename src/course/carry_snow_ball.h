#pragma once

#include "engine/scene/component.h"

namespace brisquel {

class CharacterModel;

/// Beside the trigger of a racer's snowball: when it meets another racer and both run freely, the one with less snow
/// falls. A racer with the skill `Metal` never does.
class CarrySnowBall : public Component {
public:
    void Init(CharacterModel& model);

private:
    void Attack(CharacterModel& other);
    void SetEnemyFallDown(CharacterModel& other);

    Ref<CharacterModel> _model;
};

}  // namespace brisquel
