/*
 * Plays the follow-up to a race on the home screen as a chain of awaited steps, so no two of them
 * overlap. What to show comes from marks and counts that the services hold, and most steps clear
 * theirs so that it isn't shown again. The panels do the drawing; this class decides whether each
 * appears and when the next may start. Touch is covered during the level and tab animations, but
 * not during the cards, which need a tap.
 */
#include "screens/outgame/after_race/after_race_sequence.h"

#include <optional>

#include "engine/core/broker.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "screens/outgame/after_race/after_race_panels.h"
#include "screens/outgame/common/front_canvas.h"
#include "screens/outgame/gacha/gacha_manager.h"
#include "screens/outgame/home/home_screen_view.h"
#include "services/chara_service.h"
#include "services/exp_service.h"
#include "services/gacha_service.h"
#include "services/home_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/item_service.h"
#include "services/parameter_service.h"
#include "services/ranking_service.h"

namespace brisquel {
namespace {

/// The tab that opens with this very stage, unless it has been announced before. From now on it has; but the Upgrade
/// tab's mark waits for its guided upgrade, which a card that can't be upgraded yet puts off to a later return.
std::optional<MainScreenType> TakeNewFeature() {
    // The stage must match exactly, so a tab isn't announced once its stage has passed. One call
    // yields one tab: if Shop and Mission both open at stage 5, the first call there returns Shop
    // and marks it, and Mission is left for another call at stage 5.
    HybridPlayerService& player = *Service::HybridPlayer();
    const HomeService& home = *Service::Home();
    const int stageNum = player.CurrentStageNum();
    if (!player.IsShowUpgradeTutorial() && stageNum == home.GetUpgradeUnlockStageNum()) {
        return MainScreenType::Upgrade;
    }
    if (!player.IsShowShopTutorial() && stageNum == home.GetShopUnlockStageNum()) {
        player.SetShowShopTutorial();
        return MainScreenType::Shop;
    }
    if (!player.IsShowMissionTutorial() && stageNum == home.GetMissionUnlockStageNum()) {
        player.SetShowMissionTutorial();
        return MainScreenType::Mission;
    }
    return std::nullopt;
}

void BeginTutorial(MainScreenType type) {
    if (type == MainScreenType::Upgrade) {
        // The flag is set before the message goes out, so whoever receives it already sees that a
        // tutorial opened the screen. Mission has no branch: its tab is announced, but not opened.
        Service::Home()->IsOpenUpgradeFromTutorial = true;
        Broker::Publish(type);
    } else if (type == MainScreenType::Shop && Service::HybridParam()->IsOn("is_shop_card_box")) {
        Service::Home()->IsOpenShopFromTutorial = true;
        Broker::Publish(type);
    }
}

}  // namespace

Task AfterRaceSequence::Play() {
    // The header and footer return only after this, so they stay away while the ranking and league
    // popups are up.
    co_await ShowRankMove();
    _view->ActivateHeaderBtn(true);
    _view->ActivateFooter(true);
    _view->Animation(HomeScreenView::SlideSeconds);
    co_await OpenPack();
    co_await ShowLevelUp();
    co_await ShowNewChara();
    co_await ShowNewItem();
    co_await ShowNewFeature();
}

Task AfterRaceSequence::ShowRankMove() {
    const int stars = Service::HybridPlayer()->Star();
    const int prevStars = Service::HybridPlayer()->PrevStarCount;
    // An unchanged star count ends the step here, before the league check, since the same stars
    // can't mean another league.
    if (stars == prevStars) co_return;

    KDPopupManager& popups = *KDPopupManager::I();
    popups.ShowRanking();
    // Gives the ranking a frame between being shown and starting its move.
    co_await NextFrame();
    co_await popups.PlayRankMove(stars);
    // The move's end isn't enough; the popup must also be closed before it is reset and the league
    // can follow.
    co_await WaitUntil([&popups] { return !popups.IsActiveRanking(); });
    popups.ResetRanking();

    const RankingService& ranking = *Service::Ranking();
    if (ranking.GetLeagueDtoByStarCount(prevStars) == ranking.GetLeagueDtoByStarCount(stars)) co_return;
    popups.ShowLeague();
    co_await WaitUntil([&popups] { return !popups.IsActiveLeague(); });
}

Task AfterRaceSequence::OpenPack() {
    if (Service::HybridStage()->CurrentPackCount <= 0) co_return;
    // Any positive count leads to a single gacha. It is zeroed before the first wait, so playing
    // the sequence again doesn't repeat it.
    Service::HybridStage()->CurrentPackCount = 0;
    Service::Gacha()->PlayGacha();
    Broker::Publish(MainScreenEventType::PlayGacha);
    co_await GachaManager::I()->WaitPlayGachaAnimation();
}

Task AfterRaceSequence::ShowLevelUp() {
    // While the exp service is disabled the mark stays set, because this returns before clearing
    // it.
    if (!Service::Exp()->IsLevelUp || !ExpService::IsEnabled()) co_return;
    Service::Exp()->IsLevelUp = false;
    FrontCanvas::I()->SetActiveTouchInvalidCover(true);
    _levelUpPanel->Init();
    co_await _levelUpPanel->LevelUpAnimation();
    FrontCanvas::I()->SetActiveTouchInvalidCover(false);
}

Task AfterRaceSequence::ShowNewChara() {
    const CharacterDTO* chara = Service::Chara()->CurrentUnlockCharaForPopup();
    if (chara && chara->IsSpecialOffer != 1) {
        _newCharaPanel->CharaInit(*chara);
        co_await ShowNewCard();
    }
    // Cleared for special offers as well, which get no card here.
    Service::Chara()->CurrentUnlockCharaForPopup() = nullptr;
}

Task AfterRaceSequence::ShowNewItem() {
    const ItemDTO* item = Service::Item()->CurrentUnlockItemForPopup();
    if (!item) co_return;
    _newCharaPanel->ItemInit(*item);
    co_await ShowNewCard();
    Service::Item()->CurrentUnlockItemForPopup() = nullptr;
}

Task AfterRaceSequence::ShowNewCard() {
    _isCardDismissed = false;
    // The action must be in place before the animation, which brings up the button. ShowAnimation
    // ends at that moment, not at the tap, hence the separate wait for the flag.
    _newCharaPanel->NextAction = [this] { _isCardDismissed = true; };
    co_await _newCharaPanel->ShowAnimation();
    co_await WaitUntil([this] { return _isCardDismissed; });
}

Task AfterRaceSequence::ShowNewFeature() {
    // Checked before TakeNewFeature, which marks tabs as announced: with the parameter off, no
    // mark is used up.
    if (!Service::HybridParam()->IsOn("is_show_unlock_feature_tutorial")) co_return;
    const std::optional<MainScreenType> type = TakeNewFeature();
    if (!type) co_return;
    FrontCanvas::I()->SetActiveTouchInvalidCover(true);
    _newFeaturePanel->Init(*type);
    co_await _newFeaturePanel->UnlockAnimation();
    // Runs while touch is still covered, so the player can't press anything between the icon's
    // landing and the request to open the tab.
    BeginTutorial(*type);
    FrontCanvas::I()->SetActiveTouchInvalidCover(false);
}

}  // namespace brisquel
