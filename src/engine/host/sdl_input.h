#pragma once

union SDL_Event;

namespace brisquel {

/// Pushes the event to `Input` if it is one of the pointer or the keyboard. SDL reports the first finger as the mouse.
void ForwardToInput(const SDL_Event& event, float pixelDensity);
/// Has the system's text input, and with it a phone's keyboard, on exactly while a text is being typed.
void SyncTextInput();

}  // namespace brisquel
