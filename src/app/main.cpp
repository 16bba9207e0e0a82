#include <CLI/CLI.hpp>

#include "app/app.h"
#include "app/command_line.h"
#include "engine/host/frame_pacer.h"

namespace brisquel {
namespace {

/// Enough for start-up to reach its fixed wait, within which the slow first drawing then falls.
constexpr int HeadStartFrames = 5;

int Play(const AppSettings& settings) {
    App app(settings);
    Window& window = app.GetWindow();
    for (int frame = 0; frame < HeadStartFrames; ++frame) app.Step(0);
    FramePacer pacer;
    while (!window.IsCloseRequested() && !Engine::IsQuitRequested()) {
        const float seconds = pacer.WaitForFrame();
        window.PollEvents();
        app.SetPaused(window.IsInBackground());
        if (app.IsPaused()) {
            app.StepInBackground();
            window.WaitForEvent();
            continue;
        }
        app.StepAndDraw(seconds);
        window.Present();
    }
    // Going to the background is what saves the game.
    app.SetPaused(true);
    return 0;
}

}  // namespace
}  // namespace brisquel

int main(int argc, char** argv) {
    brisquel::AppSettings settings{.isInteractive = true};
    CLI::App parser("Brisquel: roll up snow, build your way, win the race.", "brisquel");
    brisquel::AddGameFlags(parser, settings);
    return brisquel::RunProgram(parser, argc, argv, [&] { return brisquel::Play(settings); });
}
