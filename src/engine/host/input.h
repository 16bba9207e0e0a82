#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace brisquel {

/// A key that prints something has the code of its unshifted character: `Key{'w'}`, `Key{'1'}`.
enum class Key : int { Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32, Left = 128, Right, Up, Down };

/// "left", "Enter", "a", "1" and so on; nothing for an unknown name.
std::optional<Key> KeyNamed(std::string_view name);

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        /// A stick other than the one on the screen is now held in `direction`.
        Stick,
        /// Whatever is held is let go without effect, as when the window loses the focus.
        Cancel,
    };

    Type type;
    /// The pointer's place in canvas units.
    Vec2 position;
    /// The stick's tilt, or the wheel's notches to the right and away from the player.
    Vec2 direction;
    Key key{};
    /// UTF-8.
    std::string text;
};

/// The one pointer (mouse or first finger) and the keyboard. The window or a script pushes events; each frame takes
/// over those pushed so far, and the queries then stand still until the next.
class Input {
public:
    static void Push(InputEvent event);
    /// This frame's events, in order.
    static const std::vector<InputEvent>& Events();

    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static const std::vector<Key>& PressedKeys();
    /// Where the arrow keys and WASD point, or else the held stick; at most 1 long.
    static Vec2 Steering();

    /// While a text is being typed, the key queries report nothing.
    static bool IsTyping();
    static void SetTyping(bool isTyping);

private:
    friend class Engine;

    static void Reset();
    static void BeginFrame();
};

}  // namespace brisquel
