/*
 * Opens an SDL window with an OpenGL ES 3 context, on the desktop or in memory. Polling drains
 * SDL's queue: each event goes to `Input` first and then updates the window's own flags, after
 * which `Screen` gets the current size and text input is brought into step. The video system,
 * window and context are made in that order and released in reverse, because each needs the one
 * before it.
 */
#include "engine/host/window.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/host/sdl_input.h"
#include "engine/render/gl.h"
#include "engine/render/screen.h"

namespace brisquel {
namespace {

/// Of the desktop's height; the rest leaves room for the title bar.
constexpr float DesktopShare = 0.9f;

// Call it straight after the SDL call that failed, as `SDL_GetError` holds only the latest
// message.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Keeps the reference's proportions. Were the reference 1080 by 1920 and the usable height 1000,
// the result would be 506 by 900. The multiplication comes first because the integer division x /
// y would give 0 for a portrait.
Pixels SizeForDesktop() {
    const Pixels reference(Screen::ReferenceWidth, Screen::ReferenceHeight);
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return reference;
    const int height = std::min(reference.y, static_cast<int>(static_cast<float>(desktop.h) * DesktopShare));
    return {height * reference.x / reference.y, height};
}

SDL_Window* OpenWindow(const WindowSettings& settings) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The world is drawn into a texture with its own depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Pixels size = settings.size.value_or(settings.isOffscreen ? Screen::Size() : SizeForDesktop());
    // Null on failure, which the constructor of `Window` checks for.
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

bool IsOutOfSight(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

}  // namespace

Window::Video::Video(bool isOffscreen) {
    // The override priority makes an offscreen window ignore the environment's choice of driver.
    // For a real window that choice is set again, replacing an "offscreen" left by an earlier
    // window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    // Only a real window has an event loop to turn a signal into an orderly exit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display is available");
    // Left to choose, SDL falls back on a driver that shows nothing.
    const bool isInvisible = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // The invisible driver is accepted when it was asked for by name, here or in the environment.
    if (!isInvisible || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;
    // A constructor that throws gets no destructor call, so the video system is shut down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display is available");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Without a window no context is attempted, so a single check covers both failures and SDL's
// message still tells of the first one.
Window::Window(const WindowSettings& settings)
    : _video(settings.isOffscreen),
      _window(OpenWindow(settings), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!_context) Fail("OpenGL ES 3 is not available");
    // Offscreen there is no display refresh to wait for.
    SDL_GL_SetSwapInterval(settings.isOffscreen ? 0 : 1);
    gl::Context::Opened();
    RefreshSize();
}

// The body runs before the members are destroyed, so the context still exists at this call.
Window::~Window() {
    gl::Context::Closed();
}

void Window::PollEvents() {
    // Places in these events are converted with the size from the previous refresh; a resize among
    // them takes effect afterwards.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    RefreshSize();
    SyncTextInput();
}

void Window::WaitForEvent() {
    // A signal does not end the wait, so it is noticed only by looking again.
    constexpr int LookAgainMs = 200;
    // With a null event SDL leaves what arrived in the queue, where `PollEvents` finds it.
    SDL_WaitEventTimeout(nullptr, LookAgainMs);
}

void Window::Handle(const SDL_Event& event) {
    ForwardToInput(event, PixelDensity());
    switch (event.type) {
        case SDL_QUIT: _isCloseRequested = true; break;
        case SDL_APP_WILLENTERBACKGROUND: _isInBackground = true; break;
        case SDL_APP_DIDENTERFOREGROUND: _isInBackground = false; break;
        // The state is read from the window's flags after any window event, so no pairs of
        // minimise and restore events need matching.
        case SDL_WINDOWEVENT: _isInBackground = IsOutOfSight(_window.get()); break;
    }
}

void Window::RefreshSize() {
    Pixels size;
    // The drawable size is in real pixels and can exceed the window's size in its own units.
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    Screen::SetSize(size);
}

float Window::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    // A drawable 2160 wide in a window 1080 wide gives 2. The lower limit of 1 prevents a division
    // by zero.
    return static_cast<float>(Screen::Size().x) / static_cast<float>(std::max(width, 1));
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::Finish() {
    glFinish();
}

Bitmap Window::Capture() const {
    Bitmap picture(Screen::Size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (int y = 0; y < picture.size.y; ++y) {
        // OpenGL counts rows from the bottom and the bitmap from the top, so in a picture 100
        // high, row 0 is read from row 99.
        glReadPixels(0, picture.size.y - 1 - y, picture.size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, y));
    }
    // The picture comes out opaque, whatever alpha drawing has left in the framebuffer.
    for (Bitmap::Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace brisquel
