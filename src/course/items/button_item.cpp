/*
 * Runs the buttons that offer an item for a video. A loading image turns until a video is ready,
 * and the button sinks under a racer and rises when the racer leaves. Once the effect reports
 * success, the button stays down, waits for its sinking to end and shrinks away.
 */
#include "course/items/button_item.h"

#include "engine/tween/tweens.h"
#include "framework/service.h"
#include "platform/ad_service.h"

namespace brisquel {
namespace {

constexpr float TurnSeconds = 6;
constexpr float BobHeight = 0.2f;
constexpr float BobSeconds = 0.4f;
constexpr float PressDepth = 0.2f;
constexpr float PressSeconds = 0.5f;
constexpr float VanishSeconds = 0.5f;

}  // namespace

Tween ButtonItem::Spin(Object& object) {
    return Tweens::LocalSpin(object, {0, 360, 0}, TurnSeconds).SetEase(Ease::Linear).SetLoops(LoopForever);
}

void ButtonItem::OnInitialize() {
    Tweens::LocalMoveBy(*_popRoot, Axis::Up * BobHeight, BobSeconds).SetLoops(LoopForever, LoopType::Yoyo);
    // Pressing and releasing both aim at heights worked out from this one, so a move cut short
    // half-way doesn't shift the button for good.
    _defaultButtonPositionY = _button->LocalPosition().y;
    Run(ShowWhenVideoIsReady());
}

Task ButtonItem::ShowWhenVideoIsReady() {
    _rewardIconRoot->SetActive(false);
    const Tween spin = Spin(*_loadingImageRoot);
    co_await WaitUntil([] { return Service::Ad()->IsRewardReady(); });
    spin.Kill();
    _loadingImageRoot->SetActive(false);
    _rewardIconRoot->SetActive(true);
}

void ButtonItem::OnHit(CharacterView&, CharacterModel&) {
    // The ball and then the body press it, and it must not sink twice as deep for that.
    _buttonMove.Kill();
    _buttonMove =
        Tweens::LocalMoveY(*_button, _defaultButtonPositionY - PressDepth, PressSeconds).OnComplete(*this, [this] {
            _isPressedButton = true;
        });
}

void ButtonItem::OnExit(CharacterView&, CharacterModel&) {
    // Once the item is won, leaving must not raise the button, as Vanish is waiting for it to
    // finish sinking.
    if (_isGotItem) return;
    _buttonMove.Kill();
    _buttonMove = Tweens::LocalMoveY(*_button, _defaultButtonPositionY, PressSeconds);
}

void ButtonItem::OnSucceedToAcquisition() {
    // The exchange lets only the first call start Vanish.
    if (!std::exchange(_isGotItem, true)) Run(Vanish());
}

Task ButtonItem::Vanish() {
    // If the racer left before the video ended, the button may be back up with no move running.
    // The second condition then ends the wait, which would otherwise last until another press.
    co_await WaitUntil([this] { return _isPressedButton || !_buttonMove.IsActive(); });
    _isPressedButton = true;
    co_await Tweens::Scale(GetObject(), 0.0f, VanishSeconds).SetEase(Ease::InBack);
    GetObject().SetActive(false);
}

void SpeedUpItem::OnInitialize() {
    Spin(*_symbolRoot);
    // Without this call the icon, the bobbing and the rest height would not be set up.
    ButtonItem::OnInitialize();
}

}  // namespace brisquel
