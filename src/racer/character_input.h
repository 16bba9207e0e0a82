#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brisquel {

class CharacterModel;
class NpcInput;
class VirtualStick;

/// Where a racer wants to go: the stick for the player, the steering for an opponent.
class CharacterInput : public Component {
public:
    void Init(CharacterModel& model);
    /// A unit vector (x to the right, y forward), or zero.
    Vec2 GetInput() const;

private:
    Ref<VirtualStick> _joystick;
    Ref<NpcInput> _npcInput;
};

inline bool HasInput(Vec2 direction) {
    return glm::dot(direction, direction) >= 1e-10f;
}

}  // namespace brisquel
