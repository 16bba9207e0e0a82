/*
 * Plays the game from outside in frames of fixed length, feeding it input and supplying its wall
 * clock. Waiting, tapping and typing all come down to Step, which advances the running game and
 * then sits out its downloads. Input is queued first and handled by a later step; holding the
 * stick only queues it.
 */
#include "driver.h"

#include <thread>

#include <fmt/format.h>

#include "arguments.h"
#include "engine/io/http_request.h"
#include "screen_reader.h"

namespace brisquel::drive {
namespace {

using namespace std::chrono_literals;
using Event = InputEvent::Type;

constexpr double TapPatience = 20;
constexpr float DragSeconds = 0.25f;
constexpr auto DownloadPatience = 5min;

}  // namespace

// The inverted seed gives the driver's own choices a different sequence from the game's, which
// gets the seed itself.
Driver::Driver(const DriveSettings& settings)
    : _frameSeconds(1.0f / static_cast<float>(settings.fps)), _chance(~settings.seed) {
    const auto start =
        settings.startTime ? WallClock::TimePoint(std::chrono::seconds(*settings.startTime)) : WallClock::Now();
    WallClock::SetSource([this, start] {
        return start +
               std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(Elapsed() + _clockShift));
    });
    AppSettings app = settings.app;
    app.seed = settings.seed;
    // Created after the clock is set, so that the game starts on the driven time.
    _app.emplace(app);
}

Driver::~Driver() {
    // The clock's source captures this driver, so it has to be removed here, but only once the
    // game that reads it is gone.
    _app.reset();
    WallClock::SetSource({});
}

void Driver::Step() {
    // Counted ahead of the early returns, so frames pass even while the game is paused or has
    // quit.
    ++_frames;
    if (_app->IsPaused()) return _app->StepInBackground();
    if (Engine::IsQuitRequested()) return;
    _beforeFrame.Emit();
    _app->Step(_frameSeconds);
    FinishDownloads();
}

void Driver::RunFor(double seconds) {
    // Rounds to whole frames: half a second at 30 a second is 15, and less than half a frame runs
    // none.
    for (auto frames = std::llround(seconds / _frameSeconds); frames > 0; --frames) Step();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so it gets a look even with zero seconds and once
    // more after the last step.
    for (const double end = Elapsed() + seconds; !condition(); Step()) {
        if (Elapsed() >= end) return false;
    }
    return true;
}

// Both in one frame, so that a button on the move can't slip away between the two.
void Driver::Tap(Vec2 point) {
    Input::Push({Event::PointerDown, point});
    Send({Event::PointerUp, point});
}

void Driver::TapButton(const std::vector<std::string>& names) {
    std::optional<TappableButton> button;
    // The condition keeps the button it finds, so the tap goes to where that button is now.
    if (!RunUntil([&] { return (button = FindTappableButton(names)).has_value(); }, TapPatience)) {
        throw Failure(fmt::format("no button {} can be tapped; {}", fmt::join(names, " or "), DescribeScreen()));
    }
    Tap(button->point);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Send({Event::PointerDown, from});
    // At 30 frames a second this is 7.5, rounded up to 8 moves, the last of them exactly at the
    // end point.
    const float frames = std::ceil(DragSeconds / _frameSeconds);
    for (float frame = 1; frame <= frames; ++frame) Send({Event::PointerMove, glm::mix(from, to, frame / frames)});
    Send({Event::PointerUp, to});
}

void Driver::PressKey(Key key) {
    Send({.type = Event::KeyDown, .key = key});
    Send({.type = Event::KeyUp, .key = key});
}

void Driver::Type(std::string text) {
    Send({.type = Event::Text, .text = std::move(text)});
}

void Driver::HoldStick(Vec2 direction) {
    Input::Push({.type = Event::Stick, .direction = direction});
}

void Driver::Send(InputEvent event) {
    Input::Push(std::move(event));
    Step();
}

// Frames of no length let the game poll its transfers while its time stands still.
void Driver::FinishDownloads() {
    // Measured in real time, since the game's own doesn't advance in this loop.
    const auto deadline = std::chrono::steady_clock::now() + DownloadPatience;
    while (HttpRequest::AnyUnderWay()) {
        if (std::chrono::steady_clock::now() > deadline) throw Failure("a download never ends");
        std::this_thread::sleep_for(1ms);
        _app->Step(0);
    }
}

}  // namespace brisquel::drive
