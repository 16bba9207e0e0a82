/*
 * Collects input events and turns them into state that stays the same to read for a frame. `Push`
 * only queues; `BeginFrame` makes the queue this frame's events and applies them in order. Held
 * keys, the pointer and the stick carry over between frames, while events and pressed keys are
 * replaced.
 */
#include "engine/host/input.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace brisquel {
namespace {

struct State {
    std::vector<InputEvent> pending;
    std::vector<InputEvent> events;
    std::vector<Key> heldKeys;
    std::vector<Key> pressedKeys;
    Vec2 pointer;
    Vec2 stick;
    bool isPointerHeld = false;
    bool isTyping = false;
} state;

void PressKey(Key key) {
    // A key already held is ignored, so repeated `KeyDown` events count as one press.
    if (state.isTyping || Input::IsKeyHeld(key)) return;
    state.heldKeys.push_back(key);
    // Kept apart from the held keys, so a tap that begins and ends within one frame is still seen.
    state.pressedKeys.push_back(key);
}

void Apply(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case PointerDown:
        // A press or release carries a position too, so it goes on to update the pointer.
        case PointerUp: state.isPointerHeld = event.type == PointerDown; [[fallthrough]];
        case PointerMove:
        case Wheel: state.pointer = event.position; break;
        case KeyDown: PressKey(event.key); break;
        case KeyUp: std::erase(state.heldKeys, event.key); break;
        case Stick: state.stick = event.direction; break;
        // Lets go without a `PointerUp` event, so `WasPointerReleased` does not report it. The
        // stick keeps its direction.
        case Cancel:
            state.isPointerHeld = false;
            state.heldKeys.clear();
            break;
        case Text: break;
    }
}

bool HasEvent(InputEvent::Type type) {
    return std::ranges::count(state.events, type, &InputEvent::type) > 0;
}

float KeyPush(Key arrow, char letter) {
    return Input::IsKeyHeld(arrow) || Input::IsKeyHeld(Key{letter}) ? 1 : 0;
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Key> Names[] = {{"backspace", Key::Backspace},
                                                          {"tab", Key::Tab},
                                                          {"enter", Key::Enter},
                                                          {"return", Key::Enter},
                                                          {"escape", Key::Escape},
                                                          {"space", Key::Space},
                                                          {"left", Key::Left},
                                                          {"right", Key::Right},
                                                          {"up", Key::Up},
                                                          {"down", Key::Down}};
    std::string lower(name);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const auto& [known, key] : Names) {
        if (known == lower) return key;
    }
    // Other single characters above the space name themselves, in lower case: "D" gives the key
    // `d`. A literal space gives nothing; its name is "space".
    if (lower.size() == 1 && lower[0] > ' ') return Key{lower[0]};
    return std::nullopt;
}

void Input::Push(InputEvent event) {
    state.pending.push_back(std::move(event));
}

// Refers to the live list, whose contents the next `BeginFrame` replaces; copy what must last
// longer.
const std::vector<InputEvent>& Input::Events() {
    return state.events;
}

Vec2 Input::PointerPosition() {
    return state.pointer;
}

bool Input::IsPointerHeld() {
    return state.isPointerHeld;
}

// Looks at the events, not the held state: after a click within one frame, this and
// `WasPointerReleased` are both true while `IsPointerHeld` is false.
bool Input::WasPointerPressed() {
    return HasEvent(InputEvent::Type::PointerDown);
}

bool Input::WasPointerReleased() {
    return HasEvent(InputEvent::Type::PointerUp);
}

bool Input::IsKeyHeld(Key key) {
    return std::ranges::count(state.heldKeys, key) > 0;
}

bool Input::WasKeyPressed(Key key) {
    return std::ranges::count(state.pressedKeys, key) > 0;
}

const std::vector<Key>& Input::PressedKeys() {
    return state.pressedKeys;
}

Vec2 Input::Steering() {
    const Vec2 keys(KeyPush(Key::Right, 'd') - KeyPush(Key::Left, 'a'),
                    KeyPush(Key::Up, 'w') - KeyPush(Key::Down, 's'));
    // Keys take precedence over the stick, but opposite keys cancel out and leave it in charge.
    const Vec2 steering = keys == Vec2(0) ? state.stick : keys;
    // Up and right together give (1, 1), shortened to about (0.71, 0.71), so diagonals are no
    // faster. A half-pushed stick keeps its smaller length.
    return glm::length(steering) > 1 ? Normalized(steering) : steering;
}

bool Input::IsTyping() {
    return state.isTyping;
}

void Input::SetTyping(bool isTyping) {
    state.isTyping = isTyping;
    if (!isTyping) return;
    // Keys held when typing begins would otherwise go on steering. They need a new `KeyDown` after
    // typing ends.
    state.heldKeys.clear();
    state.pressedKeys.clear();
}

void Input::Reset() {
    state = {};
}

void Input::BeginFrame() {
    state.events = std::exchange(state.pending, {});
    // Cleared before the events are applied, since applying them fills the list for this frame.
    state.pressedKeys.clear();
    for (const InputEvent& event : state.events) Apply(event);
}

}  // namespace brisquel
