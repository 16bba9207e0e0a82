#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace brisquel {

/// The state behind a `Tween` handle: either one track or a list of steps, shown at a position in time.
class Timeline : public Referable, public std::enable_shared_from_this<Timeline> {
public:
    /// Shows an eased progress.
    using Track = std::function<void(float)>;
    /// Called when the tween first runs, so that it starts from the value its target has then.
    using TrackMaker = std::function<Track()>;

    /// Without a track maker it is a sequence, and paused.
    static Timeline& Create(const Owner& target, float seconds, TrackMaker makeTrack = {});
    static void StepAll();
    static void ClearAll();

    Timeline(const Owner& target, float seconds, TrackMaker makeTrack);

    bool IsAlive() const { return _target && !_isKilled; }
    bool IsComplete() const { return _position >= Length(); }
    void Kill();

private:
    friend class Tween;
    friend class Sequence;

    static constexpr double NotStarted = -1;

    struct Step {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    void Insert(double start, Timeline& step);
    void Advance();
    void Rewind();
    void Seek(double position);
    void Show(double time);
    void ShowSteps(double time);
    void Complete();
    double Length() const;
    double LoopAt(double position) const;
    bool RunsBackwards(double loop) const;

    Ref<const Owner> _target;
    TrackMaker _makeTrack;
    Track _track;
    std::vector<Step> _steps;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;

    /// Of one loop.
    double _duration;
    double _delay = 0;
    double _lastAppendStart = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    bool _isUnscaled = false;
    bool _isReusable = false;

    /// Time played, the delay included.
    double _elapsed = 0;
    /// Time shown, over all loops.
    double _position = NotStarted;
    /// Time shown, within the loop.
    double _shown = NotStarted;
    bool _isPlaying;
    bool _isStep = false;
    bool _isKilled = false;
};

}  // namespace brisquel
