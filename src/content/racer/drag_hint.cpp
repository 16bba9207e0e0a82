/*
 * Builds a hand that sweeps a figure of eight at the foot of the screen, and leaves a task running
 * on it. The hint is built hidden; the task shows it once the race is playing, and the first push
 * of the stick or the end of play fades it out and destroys it.
 */
#include "content/racer/drag_hint.h"

#include "content/kit/ui_kit.h"
#include "course/in_game_manager.h"
#include "engine/core/task.h"
#include "engine/tween/tweens.h"
#include "engine/ui/virtual_stick.h"

namespace brisquel {
namespace {

/// From the middle of the figure of eight to its sides and to its top.
const Vec2 LoopReach{120, 44};
constexpr float LoopSeconds = 2.4f;
constexpr float FadeSeconds = 0.25f;

void AddHand(Object& hint) {
    Object& finger = Ui::Node(hint, "Finger", RectDef::Centered({}));
    Ui::Icon(finger, "Hand", "Icon/Hand", RectDef::Centered(Vec2(104), {12, -42}));
    // Both ends of the phase give the same point, so the linear loop restarts without a jump. At
    // phase Pi / 4 the finger is at about (85, 44), at Pi / 2 at (120, 0).
    Tweens::Number(finger, 0, 2 * Pi, LoopSeconds,
                   [&finger](float phase) {
                       finger.SetLocalPosition({LoopReach * Vec2(std::sin(phase), std::sin(2 * phase)), 0});
                   })
        .SetEase(Ease::Linear)
        .SetLoops(LoopForever);
}

Task ShowUntilSteered(Ref<UiGroup> hint, Ref<const InGameManager> race) {
    co_await WaitUntil([race] { return race->IsPlaying(); });
    hint->GetObject().SetActive(true);
    // The end of play counts too, or a race that was never steered would keep the hint on screen.
    co_await WaitUntil([race] { return !race->IsPlaying() || race->JoyStick()->Direction() != Vec2(0); });
    co_await Tweens::Fade(*hint, 0, FadeSeconds);
    hint->GetObject().Destroy();
}

}  // namespace

void AddDragHint(Object& parent, const InGameManager& race) {
    UiGroup& hint = Ui::Group(parent, "DragHint", RectDef::At(Anchor::Bottom, {0, Ui::BannerHeight + 150}, {}));
    Object& root = hint.GetObject();
    root.SetActive(false);
    Ui::Icon(root, "Loop", "Decor/DragLoop", RectDef::Centered({280, 128}));
    Ui::Label(root, "Caption", "Drag to move", RectDef::Centered({480, 60}, {0, 100}), {.size = 42});
    AddHand(root);
    hint.Run(ShowUntilSteered(hint, race));
}

}  // namespace brisquel
