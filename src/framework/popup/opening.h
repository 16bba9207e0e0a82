#pragma once

#include <vector>

#include "engine/core/owner.h"
#include "engine/tween/tween.h"
#include "engine/ui/tap_hold.h"
#include "framework/kd_singleton_component.h"

namespace brisquel {

/// The rule of every screen, popup, panel and tab: none of its buttons takes a tap until it has finished opening, nor
/// within a double tap's time of beginning to appear, so that the second tap of a double tap meant for what was there
/// before can't answer something that the player hasn't seen yet. It sits on the root of what appears: a scene's
/// (`SceneOpenings`), a tab's, a popup's or a panel's. Whatever shows it calls `Begin`, or hands its show animation to
/// `Hold`, which begins it too. Drags and keys are not held.
class Opening final : public TapHold {
public:
    /// How far apart the two taps of a double tap may be. A tap that late, to the frame, is still held.
    static constexpr double DoubleTapSeconds = 0.3;

    /// The one on `root`, added if it has none.
    static Opening& Of(Object& root);
    /// The one on `object` or above it; null when there is none.
    static Opening* Around(const Object& object);
    /// Begins the one on the root of every scene, the lasting one's popups included: what they show appears again, as
    /// when a video that covered them all has closed.
    static void BeginInEveryScene();

    /// It begins to appear now: the taps wait `DoubleTapSeconds`, and for every show that is handed to it.
    void Begin();
    /// Begins, and the taps wait until the tween is complete or killed too.
    void Hold(Tween show);
    /// Begins, and the taps wait until the routine has ended too.
    void Hold(Routine show);

    bool HoldsTaps() const override;

private:
    void Forget();
    bool IsAppearing() const;

    std::vector<Tween> _tweens;
    std::vector<Routine> _routines;
    /// When it last began to appear, on the interface's clock, which a paused game doesn't stop.
    double _beganAt = -DoubleTapSeconds - 1;
};

/// Begins an `Opening` on the root of each scene as it is loaded, alone or beside the others, so that a screen that
/// has no show animation of its own holds its buttons for a double tap's time too. It lives with the lasting managers.
class SceneOpenings final : public KDSingletonComponent<SceneOpenings> {
public:
    SceneOpenings() { IsDontDestroy = true; }

private:
    void Awake() override;
};

}  // namespace brisquel
