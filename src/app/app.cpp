/*
 * Sets up the game's services in the order they depend on one another, then drives them frame by
 * frame. Stepping and drawing are separate, so a run without a display can advance undrawn; the
 * window is then opened by the first drawing.
 */
#include "app/app.h"

#include <random>
#include <stdexcept>

#include "content/content.h"
#include "data/api/url.h"
#include "debug/debug_service.h"
#include "engine/core/random.h"
#include "engine/io/folders.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "framework/constants.h"
#include "sdk/notification_sdk.h"

namespace brisquel {
namespace {

std::uint64_t SeedFromTheSystem() {
    std::random_device entropy;
    // `random_device` gives 32 bits a call, so two calls fill the 64-bit seed.
    return (std::uint64_t{entropy()} << 32) | entropy();
}

}  // namespace

App::App(const AppSettings& settings)
    : _dataFolderLock(TakeDataFolder(settings)), _settings(settings), _sdks(settings.isInteractive) {
    // Tests for presence, not value, so an explicit seed of 0 is used as it is.
    Random::Seed(settings.seed ? *settings.seed : SeedFromTheSystem());
    DebugService::SetMenuEnabled(settings.hasDebugMenu);
    URL::SetCloudFrontUrl(settings.cdnUrl);
    Screen::SetSize(settings.size.value_or(Pixels(Screen::ReferenceWidth, Screen::ReferenceHeight)));
    if (settings.isInteractive) {
        GetWindow();
        _audio.emplace();
    }
    RegisterContent();
    Scenes::Load(GlobalSceneName::Loading);
}

FolderLock App::TakeDataFolder(const AppSettings& settings) {
    // The folder must be chosen before it is checked and locked, since both steps ask
    // `Folders::Data()`.
    if (!settings.dataDir.empty()) Folders::SetData(settings.dataDir);
    if (!std::filesystem::is_directory(Folders::Data())) {
        throw std::runtime_error("the data folder " + Folders::Data().string() + " can't be made");
    }
    return FolderLock(Folders::Data());
}

void App::Step(float seconds) {
    _engine.Step(seconds);
}

void App::StepAndDraw(float seconds) {
    _engine.Step(seconds, {.draw = [this] { Draw(); }});
}

Bitmap App::Screenshot() {
    Draw();
    return GetWindow().Capture();
}

void App::SetPaused(bool isPaused) {
    // Without interactive play there is no audio device to suspend.
    if (_audio) _audio->SetSuspended(isPaused);
    _engine.SetPaused(isPaused);
}

void App::StepInBackground() {
    _sdks.notifications->Poll();
}

Window& App::GetWindow() {
    if (!_window) _window.emplace(WindowSettings{"Brisquel", _settings.size, !_settings.isInteractive});
    return *_window;
}

void App::Draw() {
    // Called for its effect: it opens the window if none exists yet.
    GetWindow();
    _canvasRenderer.Paint();
    DrawWorld(_canvasRenderer.Hidden());
    _canvasRenderer.Draw();
}

}  // namespace brisquel
