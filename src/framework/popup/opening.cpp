#include "framework/popup/opening.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace brisquel {

Opening& Opening::Of(Object& root) {
    Opening* opening = root.Get<Opening>();
    return opening ? *opening : root.Add<Opening>();
}

Opening* Opening::Around(const Object& object) {
    return object.GetInParents<Opening>();
}

void Opening::Hold(Tween show) {
    Forget();
    _tweens.push_back(show);
}

void Opening::Hold(Routine show) {
    Forget();
    _routines.push_back(show);
}

bool Opening::HoldsTaps() const {
    return std::ranges::any_of(_tweens, &Tween::IsActive) || std::ranges::any_of(_routines, &Routine::IsRunning);
}

/// Of the shows over, so that a panel opened again and again holds no more than it plays.
void Opening::Forget() {
    std::erase_if(_tweens, [](const Tween& tween) { return !tween.IsActive(); });
    std::erase_if(_routines, [](const Routine& routine) { return !routine.IsRunning(); });
}

}  // namespace brisquel
