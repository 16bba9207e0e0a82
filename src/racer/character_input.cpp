/*
 * Gives a racer one source of direction, either the shared stick or a steering component added to
 * its own object, and reads it on request.
 */
#include "racer/character_input.h"

#include "course/in_game_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/virtual_stick.h"
#include "racer/character_model.h"
#include "racer/npc_input.h"

namespace brisquel {

void CharacterInput::Init(CharacterModel& model) {
    if (model.IsPlayer) {
        _joystick = InGameManager::I()->JoyStick();
        return;
    }
    _npcInput = GetObject().Add<NpcInput>();
    _npcInput->Init(model);
}

Vec2 CharacterInput::GetInput() const {
    // The steering wins once Init has added it; with neither source the result is zero.
    if (_npcInput) return _npcInput->GetDirection();
    return _joystick ? Normalized(_joystick->Direction()) : Vec2();
}

}  // namespace brisquel
