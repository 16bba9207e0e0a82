#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace brisquel {

struct WindowSettings {
    std::string title;
    /// Left out, the window is as tall a portrait as suits the desktop.
    std::optional<Pixels> size;
    /// Draws into memory, and needs no display.
    bool isOffscreen = false;
};

/// The window with its OpenGL ES 3 context. One exists at a time, and it keeps `Screen` at its size.
class Window {
public:
    /// Throws `std::runtime_error` with a message for the player when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window();

    /// Takes in what has happened to the window since the last call.
    void PollEvents();
    /// Sleeps until there is something for `PollEvents`.
    void WaitForEvent();
    /// The window was closed, or the process was told to end.
    bool IsCloseRequested() const { return _isCloseRequested; }
    /// Minimised, or on a phone no longer the app in front.
    bool IsInBackground() const { return _isInBackground; }

    /// Real pixels for each unit of the pointer's coordinates: above 1 on a high-density display.
    float PixelDensity() const;

    /// Shows what has been drawn.
    void Present();
    /// Returns once all that has been drawn is really done.
    void Finish();
    /// What has been drawn since the last `Present`.
    Bitmap Capture() const;

private:
    struct Video {
        explicit Video(bool isOffscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void RefreshSize();

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _isCloseRequested = false;
    bool _isInBackground = false;
};

}  // namespace brisquel
