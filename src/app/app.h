#pragma once

#include <optional>

#include "app/app_settings.h"
#include "engine/audio/audio_device.h"
#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "engine/io/folder_lock.h"
#include "engine/ui/canvas_renderer.h"
#include "sdk/desktop/desktop_sdks.h"

namespace brisquel {

/// The whole game, wired together, for whoever drives its frames: the player's loop, a script, a test or a benchmark.
/// One exists at a time.
class App {
public:
    /// Throws `std::runtime_error` when the data folder or the window can't be had, or when another copy of the game
    /// uses that folder: both would keep the tables in memory and write them back, and the last writer would win. A
    /// folder that can be written but not locked is refused as well, since another copy could not be ruled out.
    explicit App(const AppSettings& settings);

    /// Runs one frame of that many real seconds without drawing it.
    void Step(float seconds);
    /// Runs one frame and draws it; the window is left to present it.
    void StepAndDraw(float seconds);
    /// Draws the game as it stands.
    void Draw();
    /// Draws the game as it stands, and reads the picture back.
    Bitmap Screenshot();

    /// Goes to the background, or returns.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _engine.IsPaused(); }
    /// The little that goes on while the game is paused; call it now and then.
    void StepInBackground();

    DesktopAds& HouseAds() const { return _sdks.HouseAds(); }

    /// A game that is not interactive opens its window only when this is first called.
    Window& GetWindow();

private:
    static FolderLock TakeDataFolder(const AppSettings& settings);

    /// First, so that nothing reads or writes the data folder before another copy is ruled out; held until the end.
    FolderLock _dataFolderLock;
    AppSettings _settings;
    std::optional<Window> _window;
    std::optional<AudioDevice> _audio;
    CanvasRenderer _canvasRenderer;
    DesktopSdks _sdks;
    /// Last, so that the scenes end while all that they use still exists.
    Engine _engine;
};

}  // namespace brisquel
