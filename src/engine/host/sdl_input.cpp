/*
 * Translates SDL's pointer, wheel, key, text and focus events into `InputEvent`s and pushes them
 * to `Input`, dropping the rest. Places are turned into canvas units on the way. The typing state
 * flows the other way, from `Input` to SDL's text input.
 */
#include "engine/host/sdl_input.h"

#include <SDL.h>

#include "engine/host/input.h"
#include "engine/render/screen.h"

namespace brisquel {
namespace {

using Type = InputEvent::Type;

// SDL's codes for the arrows, keypad Enter and Back lie far above ASCII, so they are mapped by
// hand. Below 127 the code is already the unshifted character: W gives 119, which is `Key{'w'}`.
// Higher codes are dropped, since 128 to 131 would pass for the arrow keys.
std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_AC_BACK: return Key::Escape;
        default: return code > 0 && code < SDLK_DELETE ? std::optional(Key{code}) : std::nullopt;
    }
}

}  // namespace

void ForwardToInput(const SDL_Event& event, float pixelDensity) {
    // SDL gives places in window units. At a density of 2, (100, 50) goes to `Screen` as (200,
    // 100).
    const auto toCanvas = [pixelDensity](int x, int y) { return Screen::ToCanvas(Vec2(x, y) * pixelDensity); };
    switch (event.type) {
        case SDL_MOUSEMOTION: return Input::Push({Type::PointerMove, toCanvas(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // There is one pointer, so releasing another button must not end the left button's
            // hold.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Push({event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                                toCanvas(event.button.x, event.button.y)});
        case SDL_MOUSEWHEEL:
            return Input::Push({Type::Wheel,
                                toCanvas(event.wheel.mouseX, event.wheel.mouseY),
                                {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats that SDL sends for a held key go through as further `KeyDown` events.
            if (const auto key = ToKey(event.key.keysym.sym)) {
                Input::Push({.type = event.key.state == SDL_PRESSED ? Type::KeyDown : Type::KeyUp, .key = *key});
            }
            return;
        case SDL_TEXTINPUT: return Input::Push({.type = Type::Text, .text = event.text.text});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Push({Type::Cancel});
    }
}

void SyncTextInput() {
    // SDL is called only when the two states differ.
    if (Input::IsTyping() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace brisquel
