/*
 * Turns a pulse into a rumble of fixed strength and length on the controllers that SDL lists. The
 * constructor starts SDL's controller subsystem, and `_isOpen` records whether that worked;
 * without it `Play` does nothing.
 */
#include "sdk/desktop/desktop_haptics.h"

#include <SDL.h>

namespace brisquel {
namespace {

struct Rumble {
    Uint16 strength;
    Uint32 milliseconds;
};

// Strength runs up to 0xFFFF, so 0xE000 is about 88% of full and 0x5000 about 31%.
Rumble RumbleOf(HapticPulse pulse) {
    switch (pulse) {
        case HapticPulse::HeavyImpact: return {0xE000, 90};
        case HapticPulse::MediumImpact: return {0x9000, 60};
        case HapticPulse::Selection: break;
    }
    return {0x5000, 35};
}

/// Opens it the first time; it stays open until the subsystem ends. Null for a device that is no controller.
SDL_GameController* ControllerAt(int deviceIndex) {
    // Looked up before opening, because SDL counts each open of the same controller.
    SDL_GameController* open = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex));
    return open || !SDL_IsGameController(deviceIndex) ? open : SDL_GameControllerOpen(deviceIndex);
}

}  // namespace

DesktopHaptics::DesktopHaptics(bool isLive) : _isOpen(isLive && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

DesktopHaptics::~DesktopHaptics() {
    // SDL counts starts of a subsystem, so only a successful one may be paired with a quit.
    if (_isOpen) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopHaptics::Play(HapticPulse pulse) {
    const auto [strength, milliseconds] = RumbleOf(pulse);
    // Listed anew for each pulse, so a controller plugged in later rumbles too.
    for (int index = 0; _isOpen && index < SDL_NumJoysticks(); ++index) {
        if (SDL_GameController* controller = ControllerAt(index))
            SDL_GameControllerRumble(controller, strength, strength, milliseconds);
    }
}

}  // namespace brisquel
