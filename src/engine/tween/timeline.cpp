/*
 * Plays animations by showing each one at a position in time. Once a frame `StepAll` has `Advance`
 * add the frame's time, `Seek` turns the sum into a loop and a time within it, and `Show` passes
 * eased progress to the track or the time on to the steps, which seek in turn. A step gets its
 * time only from its sequence, so it leaves the shared list.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"

namespace brisquel {
namespace {

/// Sixty frames of 1/60 s must make one second, whichever way they were rounded.
constexpr double Rounding = 1e-5;

std::vector<std::shared_ptr<Timeline>> timelines;

}  // namespace

Timeline& Timeline::Create(const Owner& target, float seconds, TrackMaker makeTrack) {
    return *timelines.emplace_back(std::make_shared<Timeline>(target, seconds, std::move(makeTrack)));
}

void Timeline::StepAll() {
    // By index, as callbacks add tweens. Those begin with the next frame.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) timelines[i]->Advance();
    std::erase_if(timelines, [](const auto& timeline) { return timeline->_isStep || !timeline->IsAlive(); });
}

void Timeline::ClearAll() {
    timelines.clear();
}

Timeline::Timeline(const Owner& target, float seconds, TrackMaker makeTrack)
    : _target(target),
      _makeTrack(std::move(makeTrack)),
      _duration(std::isfinite(seconds) && seconds > 0 ? seconds : 0),
      _isPlaying(_makeTrack != nullptr) {}

void Timeline::Kill() {
    _isKilled = true;
    Expire();
}

// The delay is worked into the start here, since a step no longer runs through `Advance`. A step
// of 2 s with a delay of 0.5 s, inserted at 1 s, starts at 1.5 s and stretches the sequence to at
// least 3.5 s.
void Timeline::Insert(double start, Timeline& step) {
    step._isStep = true;
    _steps.push_back({start + step._delay, step.shared_from_this()});
    _duration = std::max(_duration, _steps.back().start + step.Length());
}

void Timeline::Advance() {
    if (!_isPlaying || _isStep || !IsAlive()) return;
    _elapsed += _isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    Seek(_elapsed - _delay);
}

void Timeline::Rewind() {
    _isPlaying = false;
    _elapsed = 0;
    Seek(NotStarted);
}

void Timeline::Seek(double position) {
    if (position > Length() - Rounding) position = Length();
    if (position < 0) position = NotStarted;
    if (position == _position || !IsAlive()) return;
    const double previous = std::exchange(_position, position);
    if (position == NotStarted) return Show(NotStarted);

    // With steps lasting 2 s, going from 1.9 to 2.1 in a restarting loop shows 2, then not
    // started, then 0.1.
    const double loop = LoopAt(position);
    if (!_steps.empty() && loop > LoopAt(previous)) {
        // The steps of the loop that is being left still get their ends and callbacks.
        Show(RunsBackwards(LoopAt(previous)) ? 0 : _duration);
        if (_loopType == LoopType::Restart) Show(NotStarted);
    }
    const double time = IsComplete() ? _duration : position - loop * _duration;
    // In a yoyo of 1 s a loop, position 1.25 is loop 1 at 0.25, shown as 0.75.
    Show(RunsBackwards(loop) ? _duration - time : time);
    if (_onUpdate && IsAlive()) _onUpdate();
    if (IsComplete() && IsAlive()) Complete();
}

void Timeline::Show(double time) {
    if (!_makeTrack) return ShowSteps(time);
    if (!_track) _track = _makeTrack();
    _track(time < 0 ? 0 : Eased(_ease, _duration > 0 ? static_cast<float>(time / _duration) : 1));
}

// Going back, later steps are undone first, so that a value ends as the earliest step found it.
void Timeline::ShowSteps(double time) {
    // A callback may seek this sequence elsewhere, which changes `_shown` and so ends the outer
    // pass.
    const bool isForward = time >= std::exchange(_shown, time);
    for (std::size_t i = 0; i < _steps.size() && IsAlive() && _shown == time; ++i) {
        const Step step = _steps[isForward ? i : _steps.size() - 1 - i];
        step.timeline->Seek(time - step.start);
    }
}

void Timeline::Complete() {
    // Playing stops before the callback runs, so a `Restart` made by the callback isn't undone.
    _isPlaying = false;
    if (!_isStep && !_isReusable) Kill();
    if (_onComplete) _onComplete();
}

double Timeline::Length() const {
    // Checked first, so that endless loops of nothing still complete.
    if (_duration == 0) return 0;
    return _loops == LoopForever ? std::numeric_limits<double>::infinity() : _duration * _loops;
}

double Timeline::LoopAt(double position) const {
    if (position <= 0) return 0;
    return position >= Length() ? _loops - 1 : std::floor(position / _duration);
}

bool Timeline::RunsBackwards(double loop) const {
    return _loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
}

}  // namespace brisquel
