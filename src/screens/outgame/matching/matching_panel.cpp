/*
 * Plays the matchmaking show as a timed sequence over opponents that the stage service already
 * holds. `Init` opens the room, starts two repeating streams (the race-name roulette and the
 * loading spinner) and seats the player. `MatchingAnimation` then settles the name and lets
 * `Reveal` choose how the room fills. `Init` has to run first, since the later steps cancel the
 * streams it started. Each way through `Reveal` ends in `SetCompleteMatchInfo`, which stops the
 * spinner.
 */
#include "screens/outgame/matching/matching_panel.h"

#include <array>

#include <fmt/format.h>

#include "course/home_character_manager.h"
#include "course/home_stage_manager.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/kd_screen_util.h"
#include "framework/service.h"
#include "framework/spinner.h"
#include "screens/outgame/common/hybrid_display.h"
#include "screens/outgame/matching/matching_cards.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/ranking_service.h"

namespace brisquel {
namespace {

/// In the order of `HybridStageType`.
constexpr std::array RaceNames{"Brisquel", "Live Race", "Boss Race", "Time Attack", "Bonus Game"};

constexpr float FirstOpponentSeconds = 1;

HybridStageType StageType() {
    return Service::HybridStage()->CurrentStageType();
}

// Two yoyo loops go out to `scale` and back, so the object ends at the size it began with after
// twice `seconds`: 0.4 s for a card, 0.6 s for the race name.
void Swell(Object& object, float scale, float seconds) {
    Tweens::Scale(object, scale, seconds).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
}

}  // namespace

void MatchingPanel::Init() {
    GetObject().SetActive(true);
    _matchingText->SetText("Matching...");
    _peopleCountText->SetText("-");
    _targetPanel->Init();
    // Has to be transparent before `FadeIn` starts, because that lets a frame pass before its
    // tween raises the alpha.
    _panelCanvasGroup->SetAlpha(0);
    _bonusBg->SetActive(StageType() == HybridStageType::Bonus);
    Run(FadeIn());

    const int leagueId = Service::Ranking()->GetLeagueIdByStarCount(Service::HybridPlayer()->Star());
    HybridUtility::SetSprite(*_leagueIcon, HybridDisplay::LeagueIcon(leagueId));
    SetRaceNameRoulette();
    SetLoadingAnim();
    MakeNamePanel(*_playerNamePanelTrn).PlayerInit();
}

Task MatchingPanel::FadeIn() {
    constexpr float FadeSeconds = 0.6f;
    co_await NextFrame();
    co_await Tweens::Fade(*_panelCanvasGroup, 1, FadeSeconds).SetEase(Ease::Linear);
    // The home scene goes only once the fade has ended; hidden sooner, it would vanish behind a
    // panel that is still half transparent.
    HomeStageManager::I()->Hide();
    HomeCharacterManager::I()->Hide();
}

void MatchingPanel::SetRaceNameRoulette() {
    constexpr float NameSeconds = 0.1f;
    // The index is raised before it is used, so the first name shown is entry 1, "Live Race". The
    // modulo leads from entry 4 back to entry 0.
    const auto showNext = [this] { _raceNameText->SetText(RaceNames[++_raceNameIndex % RaceNames.size()]); };
    showNext();
    _raceNameRouletteStream = Every(NameSeconds, showNext);
}

void MatchingPanel::SetLoadingAnim() {
    constexpr float StepSeconds = 0.2f;
    _loadingStream = RunSpinner(*this, *_loadingIcon, StepSeconds);
}

// The card comes back without its contents. Callers fill it in the same statement, before any
// wait, so no frame passes in between.
MatchingNamePanel& MatchingPanel::MakeNamePanel(Object& anchor) {
    auto& card = *Instantiate<MatchingNamePanel>(MatchingNamePanel::TemplatePath, {.parent = &anchor});
    anchor.SetActive(true);
    AnimNamePanel(card.GetObject());
    return card;
}

void MatchingPanel::AnimNamePanel(Object& card) {
    constexpr float Scale = 1.1f;
    constexpr float Seconds = 0.2f;
    Swell(card, Scale, Seconds);
}

void MatchingPanel::AnimRaceNameText() {
    constexpr float Scale = 2;
    constexpr float Seconds = 0.3f;
    Swell(_raceNameText->GetObject(), Scale, Seconds);
}

// The name settles after 1.5 s and `Reveal` starts at 2 s. In a normal or boss race the first
// opponent follows a second later, 3 s after the start.
Task MatchingPanel::MatchingAnimation() {
    constexpr float RouletteSeconds = 1.5f;
    constexpr float NamePauseSeconds = 0.5f;
    co_await WaitSeconds(RouletteSeconds);
    SetRaceNameText(StageType());
    AnimRaceNameText();
    GAM::I()->PlaySE(HybridSeName::Matching);
    co_await WaitSeconds(NamePauseSeconds);
    co_await Reveal(StageType());
}

Task MatchingPanel::Reveal(HybridStageType type) {
    switch (type) {
        case HybridStageType::Live: return LiveAnimation();
        case HybridStageType::Boss: return BossAnimation();
        case HybridStageType::TimeAttack: return TimeAttackAnimation();
        case HybridStageType::Bonus: return BonusAnimation();
        default: return NormalAnimation();
    }
}

Task MatchingPanel::NormalAnimation() {
    constexpr float MinGapSeconds = 0.5f;
    constexpr float MaxGapSeconds = 0.8f;
    co_await WaitSeconds(FirstOpponentSeconds);
    const int npcCount = Service::HybridStage()->NpcCount();
    const int cardCount = std::min(npcCount, static_cast<int>(_enemyNamePanelTrnList.size()));
    for (int i = 0; i < cardCount; ++i) {
        AdmitOpponent(i).NpcInit(i);
        // The last card skips the count and the pause, as the completion below writes the full
        // total at once. With 9 opponents and 5 anchors the text runs from 2/10 to 5/10, then
        // jumps to 10/10.
        if (i == cardCount - 1) break;
        SetPeopleCount(i + 2, npcCount + 1);
        co_await WaitSeconds(Random::Range(MinGapSeconds, MaxGapSeconds));
    }
    SetCompleteMatchInfo(npcCount + 1);
}

Task MatchingPanel::BossAnimation() {
    co_await WaitSeconds(FirstOpponentSeconds);
    // Takes the first anchor, so the list must hold at least one. The total of 2 is the player and
    // the boss.
    AdmitOpponent(0).BossInit();
    SetCompleteMatchInfo(2);
}

// No opponent is admitted: the room completes on the next frame as 1/1, with the player alone.
Task MatchingPanel::TimeAttackAnimation() {
    co_await NextFrame();
    SetCompleteMatchInfo(1);
}

MatchingNamePanel& MatchingPanel::AdmitOpponent(int index) {
    GAM::I()->PlaySE(HybridSeName::Matching);
    return MakeNamePanel(*_enemyNamePanelTrnList[index]);
}

void MatchingPanel::SetRaceNameText(HybridStageType type) {
    // The roulette must stop first, or its next tick, at most 0.1 s away, would overwrite the
    // final name.
    _raceNameRouletteStream.Cancel();
    _raceNameText->SetText(RaceNames[static_cast<std::size_t>(type)]);
}

void MatchingPanel::SetPeopleCount(int present, int total) {
    _peopleCountText->SetText(fmt::format("{}/{}", present, total));
}

void MatchingPanel::SetCompleteMatchInfo(int peopleCount) {
    _matchingText->SetText("Matched!!");
    SetPeopleCount(peopleCount, peopleCount);
    _loadingIcon->SetActive(false);
    _loadingStream.Cancel();
}

}  // namespace brisquel
