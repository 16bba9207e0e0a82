#pragma once

#include <cstdint>

namespace brisquel {

/// Game time in seconds. It stands still during a frame; `Engine` moves it on between frames.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;
    static constexpr float MaxDelta = 0.05f;

    /// The scaled length of this frame, or of the fixed step while one runs.
    static float Delta() { return _state.delta; }
    static float UnscaledDelta() { return _state.unscaledDelta; }
    static double Now() { return _state.now; }
    static double UnscaledNow() { return _state.unscaledNow; }
    static std::int64_t Frame() { return _state.frame; }
    static float Scale() { return _state.scale; }
    /// Takes effect with the next frame. 0 stops the game, but not the interface's input.
    static void SetScale(float scale) { _state.scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    struct State {
        float scale;
        float delta;
        float unscaledDelta;
        double now;
        double unscaledNow;
        double fixedNow;
        std::int64_t frame;
    };

    static void Reset() { _state = {.scale = 1}; }
    static void BeginFrame(float seconds);
    /// Begins the next fixed step that this frame owes, if there is one.
    static bool NextFixedStep();

    static inline State _state{.scale = 1};
    static inline float _frameDelta = 0;
};

}  // namespace brisquel
