/*
 * Panels that fade in over the home to show a new level, a new card or a newly opened tab. The
 * caller first calls the panel's Init variant, which hides it and fills in its content, and then
 * awaits its animation. The base class keeps the running fade, so that hiding can stop it. The
 * level and tab panels close themselves, while the card panel waits for its button and reports the
 * tap through NextAction.
 */
#include "screens/outgame/after_race/after_race_panels.h"

#include <utility>

#include <fmt/format.h>

#include "data/master/character.h"
#include "data/master/item.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/kd_screen_util.h"
#include "framework/kd_util.h"
#include "framework/popup/opening.h"
#include "framework/service.h"
#include "framework/ui_extensions.h"
#include "screens/outgame/common/hybrid_display.h"
#include "services/home_service.h"
#include "services/hybrid_player_service.h"

namespace brisquel {
namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float HoldSeconds = 2;

Object& FooterIconOf(MainScreenType type) {
    const HomeService& home = *Service::Home();
    if (type == MainScreenType::Shop) return *home.ShopFooterRectTrn;
    // Any type other than Shop and Mission ends up at the Upgrade icon, Home included.
    return type == MainScreenType::Mission ? *home.MissionFooterRectTrn : *home.UpgradeFooterRectTrn;
}

}  // namespace

void CelebrationPanel::Hide() {
    // A fade left over from the last showing would hide the next one.
    _fade.Kill();
    // FadeIn only animates towards 1, so it relies on this zero for its starting point.
    _canvasGroup->SetAlpha(0);
    GetObject().SetActive(false);
}

Tween CelebrationPanel::FadeIn() {
    GetObject().SetActive(true);
    _fade = Tweens::Fade(*_canvasGroup, 1, FadeSeconds).SetEase(Ease::Linear);
    Opening::Of(GetObject()).Hold(_fade);
    return _fade;
}

Tween CelebrationPanel::FadeOut(float seconds) {
    _fade = Tweens::Fade(*_canvasGroup, 0, seconds).SetEase(Ease::Linear);
    // The object stays active during the fade and goes only on completion. A new Init before that
    // kills the fade, and this with it.
    return _fade.OnComplete(*this, [this] { GetObject().SetActive(false); });
}

ParticleSystem& CelebrationPanel::FlashParticle() const {
    return *_flashParticle;
}

void LevelUpPanel::Init() {
    Hide();
    const int level = Service::HybridPlayer()->UserLevel();
    _iconLevelDesc->SetText(std::to_string(level));
    _reachLevelDesc->SetText(fmt::format("Reach Level {} !!", level));
}

Task LevelUpPanel::LevelUpAnimation() {
    // The fade is started here but awaited after the flash, so the two run together.
    const Tween fadeIn = FadeIn();
    FlashParticle().Play();
    co_await fadeIn;
    co_await WaitSeconds(HoldSeconds);
    co_await FadeOut(FadeSeconds);
}

// Serves characters and items alike: a row needs only Name, Desc and IconPath.
void NewCharaPanel::Init(const auto& row, Color color) {
    Hide();
    _cardTrn->SetLocalScale(0);
    _nextBtn->GetObject().SetActive(false);
    _cardFrame->SetColor(color);
    _nameDesc->SetText(row.Name);
    _cardNameText->SetText(row.Name);
    _charaDesc->SetText(row.Desc);
    HybridUtility::SetSprite(*_thumbnail, HybridDisplay::MaskedCardArt(row.IconPath));
}

void NewCharaPanel::CharaInit(const CharacterDTO& chara) {
    Init(chara, _charaColor);
}

void NewCharaPanel::ItemInit(const ItemDTO& item) {
    Init(item, _itemColor);
}

Task NewCharaPanel::ShowAnimation() {
    constexpr float FlashSeconds = 0.1f;
    constexpr float GrowSeconds = 0.2f;
    co_await FadeIn();
    FlashParticle().Play();
    GAM::I()->PlaySE(HybridSeName::ClearGetItem);
    co_await WaitSeconds(FlashSeconds);
    // Not awaited, so the growth falls within the hold. The button follows 2 seconds after the
    // growth begins, about 2.4 after the panel starts to fade in.
    Tweens::Scale(*_cardTrn, 1, GrowSeconds).SetEase(Ease::InSine);
    co_await WaitSeconds(HoldSeconds);
    ButtonExtension::OnClick(*_nextBtn, *this, [this] { OnNext(); });
    _nextBtn->GetObject().SetActive(true);
}

void NewCharaPanel::OnNext() {
    constexpr float FadeOutSeconds = 0.5f;
    GAM::I()->PlaySE(HybridSeName::Tap);
    _nextBtn->GetObject().SetActive(false);
    FadeOut(FadeOutSeconds);
    // Emptied before it runs, so it can't run twice, and an action set during the call is kept.
    // The fade above is still going on at this point; if the next card is set up meanwhile, Hide
    // in its Init stops it.
    KDUtil::SafeCall(std::exchange(NextAction, {}));
}

void NewFeaturePanel::Init(MainScreenType type) {
    constexpr float DegreesASecond = -50;
    _screenType = type;
    Hide();
    // Scaled by the frame time, so the light turns at the same pace at any frame rate: a full
    // circle takes 7.2 seconds.
    _lightRotateStream = EveryFrame([this] { _lightTrn->Rotate({0, 0, DegreesASecond * Time::Delta()}); });

    const auto show = [this](const Sprite* icon, const char* name) {
        _iconImg->SetSprite(icon);
        _desc->SetText(name);
    };
    switch (type) {
        case MainScreenType::Home: return;
        case MainScreenType::Shop: return show(_shopTabSprite, "Shop");
        case MainScreenType::Upgrade: return show(_upgradeTabSprite, "Upgrade");
        case MainScreenType::Mission: return show(_missionTabSprite, "Mission");
    }
}

Task NewFeaturePanel::UnlockAnimation() {
    const Tween fadeIn = FadeIn();
    FlashParticle().Play();
    co_await fadeIn;
    co_await WaitSeconds(HoldSeconds);
    _lightRotateStream.Cancel();
    _setting->SetActive(false);
    co_await FlyIntoFooter();
    // The icon now hangs under the footer, so deactivating the panel alone would leave it visible
    // there.
    _iconImg->GetObject().SetActive(false);
    GetObject().SetActive(false);
}

Tween NewFeaturePanel::FlyIntoFooter() {
    constexpr float FlightSeconds = 0.6f;
    Object& footerIcon = FooterIconOf(_screenType);
    Object& icon = _iconImg->GetObject();
    // Once the icon is a child of the footer icon, the flight's target is simply local zero. Scale
    // and size are set after the change of parent, so they count in the footer's space and match
    // the icon it lands on.
    icon.SetParent(&footerIcon);
    icon.SetLocalScale(1);
    _iconImg->Rect().SetSize(UiRect::Of(footerIcon).Size());
    return Tweens::LocalMove(icon, {}, FlightSeconds);
}

}  // namespace brisquel
