#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/random.h"
#include "engine/core/subject.h"
#include "engine/core/wall_clock.h"
#include "engine/host/input.h"

namespace brisquel::drive {

struct DriveSettings {
    AppSettings app;
    std::uint64_t seed = 0;
    int fps = 60;
    /// Where the wall clock starts, in seconds since 1970; left out, now.
    std::optional<std::uint32_t> startTime;
};

/// The game at a fixed step, and a player's hands. The wall clock moves with the frames, not with real time.
class Driver : public Owner {
public:
    explicit Driver(const DriveSettings& settings);
    ~Driver();

    App& GetApp() { return *_app; }
    float FrameSeconds() const { return _frameSeconds; }
    /// How long the game has been driven.
    double Elapsed() const { return static_cast<double>(_frames) * _frameSeconds; }
    /// For the script's own choices, apart from the game's random source.
    RandomStream& Chance() { return _chance; }
    /// Before each frame that the game runs: the moment to move the stick.
    Subject<>& BeforeFrame() { return _beforeFrame; }

    /// One frame. In the background, or after the game has quit, only the clock moves.
    void Step();
    void RunFor(double seconds);
    /// False when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);
    void MoveClock(double seconds) { _clockShift += seconds; }

    void Tap(Vec2 point);
    /// Waits for a button of one of these names that a finger could hit, and taps it; throws `Failure` if none comes.
    void TapButton(const std::vector<std::string>& names);
    void Drag(Vec2 from, Vec2 to);
    void PressKey(Key key);
    void Type(std::string text);
    /// Takes effect with the next frame, and lasts until the next call.
    void HoldStick(Vec2 direction);

    /// How long `play` stands still at the start of each race.
    double hesitationSeconds = 0;

private:
    void Send(InputEvent event);
    void FinishDownloads();

    float _frameSeconds;
    std::int64_t _frames = 0;
    double _clockShift = 0;
    RandomStream _chance;
    Subject<> _beforeFrame;
    /// Made once the clock and the seed are set, and ended before the clock is given back.
    std::optional<App> _app;
};

}  // namespace brisquel::drive
