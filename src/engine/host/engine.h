#pragma once

#include <functional>

namespace brisquel {

/// What the program around the engine adds to a frame. Either may be empty.
struct FrameHooks {
    /// Hands over this frame's pointer and key events.
    std::function<void()> input;
    std::function<void()> draw;
};

/// The frame loop's body, and the lifetime of everything in it. One exists at a time: it starts with an empty scene
/// at time zero, and destroys every object and routine when it ends. It needs no window.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    ~Engine();

    /// Runs one frame of that many real seconds.
    void Step(float seconds, const FrameHooks& hooks = {});
    /// Tells the components that the app goes to the background, or returns.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }

    /// Asks the program to end after this frame.
    static void RequestQuit() { _isQuitRequested = true; }
    static bool IsQuitRequested() { return _isQuitRequested; }

private:
    bool _isPaused = false;
    static inline bool _isQuitRequested = false;
};

}  // namespace brisquel
