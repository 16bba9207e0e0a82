#pragma once

#include <vector>

#include "engine/core/owner.h"
#include "engine/tween/tween.h"
#include "engine/ui/tap_hold.h"

namespace brisquel {

/// The rule of every popup and panel that opens over a screen: none of its buttons takes a tap until it has opened,
/// so that a tap meant for what was there before can't answer something that the player hasn't seen yet. It sits on
/// the popup's or panel's root, and whatever plays a show animation there hands that animation to it.
class Opening final : public TapHold {
public:
    /// The one on `root`, added if it has none.
    static Opening& Of(Object& root);
    /// The one on `object` or above it; null when there is none.
    static Opening* Around(const Object& object);

    /// The taps wait until the tween is complete or killed.
    void Hold(Tween show);
    /// The taps wait until the routine has ended.
    void Hold(Routine show);

    bool HoldsTaps() const override;

private:
    void Forget();

    std::vector<Tween> _tweens;
    std::vector<Routine> _routines;
};

}  // namespace brisquel
