#include "framework/popup/opening.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace brisquel {
namespace {

/// Frame times add up with a float's error, so that the frame a double tap's time after the first can fall either side
/// of it.
constexpr double FrameTimeError = 1e-4;

}  // namespace

Opening& Opening::Of(Object& root) {
    Opening* opening = root.Get<Opening>();
    return opening ? *opening : root.Add<Opening>();
}

Opening* Opening::Around(const Object& object) {
    return object.GetInParents<Opening>();
}

void Opening::BeginInEveryScene() {
    for (Object* root : Scenes::Roots()) Of(*root).Begin();
}

void Opening::Begin() {
    _beganAt = Time::UnscaledNow();
}

void Opening::Hold(Tween show) {
    Begin();
    Forget();
    _tweens.push_back(show);
}

void Opening::Hold(Routine show) {
    Begin();
    Forget();
    _routines.push_back(show);
}

bool Opening::HoldsTaps() const {
    return IsAppearing() || std::ranges::any_of(_tweens, &Tween::IsActive) ||
           std::ranges::any_of(_routines, &Routine::IsRunning);
}

bool Opening::IsAppearing() const {
    return Time::UnscaledNow() - _beganAt <= DoubleTapSeconds + FrameTimeError;
}

/// Of the shows over, so that a panel opened again and again holds no more than it plays.
void Opening::Forget() {
    std::erase_if(_tweens, [](const Tween& tween) { return !tween.IsActive(); });
    std::erase_if(_routines, [](const Routine& routine) { return !routine.IsRunning(); });
}

void SceneOpenings::Awake() {
    KDSingletonComponent::Awake();
    if (I() != this) return;
    Scenes::Loaded().Subscribe(*this, [](const std::string&) { Opening::Of(Scenes::Newest()).Begin(); });
}

}  // namespace brisquel
