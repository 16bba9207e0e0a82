/*
 * Passes the calls on a handle to the timeline behind it, and builds sequences out of further
 * timelines. Setters return the handle so that calls can be chained. A sequence grows at
 * `_duration`, its end so far, while `_lastAppendStart` remembers where the newest appended part
 * began, so that `Join` can start there too.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/timeline.h"

namespace brisquel {
namespace {

bool IsUnderWay(Ref<Timeline> timeline) {
    return timeline && timeline->IsAlive() && !timeline->IsComplete();
}

}  // namespace

Tween::Awaiter::Awaiter(Ref<Timeline> timeline)
    : Wait([timeline] { return !IsUnderWay(timeline); }), _timeline(timeline) {}

Tween::Awaiter::~Awaiter() {
    // A reusable tween is still alive once complete, so it is left for `Restart`; only one cut
    // short is killed.
    if (IsUnderWay(_timeline)) _timeline->Kill();
}

Tween Tween::SetEase(Ease ease) const {
    if (_timeline) _timeline->_ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_timeline) _timeline->_delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!_timeline) return *this;
    // Zero is raised to one loop, and a negative count runs without end.
    _timeline->_loops = count < 0 ? LoopForever : std::max(count, 1);
    _timeline->_loopType = type;
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (_timeline) _timeline->_isUnscaled = true;
    return *this;
}

Tween Tween::SetReusable() const {
    if (_timeline) _timeline->_isReusable = true;
    return *this;
}

Tween Tween::OnUpdate(const Owner& owner, std::function<void()> action) const {
    if (_timeline && action) _timeline->_onUpdate = WhileAlive(owner, std::move(action));
    return *this;
}

Tween Tween::OnComplete(const Owner& owner, std::function<void()> action) const {
    if (_timeline && action) _timeline->_onComplete = WhileAlive(owner, std::move(action));
    return *this;
}

Tween Tween::Play() const {
    // A complete one stays stopped until `Rewind` takes its position back.
    if (_timeline) _timeline->_isPlaying = !_timeline->IsComplete();
    return *this;
}

void Tween::Rewind() const {
    if (_timeline) _timeline->Rewind();
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Kill() const {
    if (_timeline) _timeline->Kill();
}

bool Tween::IsActive() const {
    return _timeline && _timeline->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && _timeline->_isPlaying;
}

Sequence::Sequence(const Owner& owner) : Tween(Timeline::Create(owner, 0)) {}

Sequence Sequence::Append(Tween tween) const {
    if (_timeline) _timeline->_lastAppendStart = _timeline->_duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    if (_timeline && tween._timeline) _timeline->Insert(_timeline->_lastAppendStart, *tween._timeline);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A timeline without track or steps shows nothing and only takes up time.
    return IsActive() ? Append(Tween(Timeline::Create(*_timeline->_target, seconds))) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    if (!IsActive()) return *this;
    const Owner& owner = *_timeline->_target;
    // An empty sequence has length 0, so it completes, and runs the action, as soon as time
    // reaches its start.
    return Append(Sequence(owner).OnComplete(owner, std::move(action)));
}

}  // namespace brisquel
