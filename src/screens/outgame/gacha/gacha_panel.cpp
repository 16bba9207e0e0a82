/*
 * Plays the opening of a drawn pack on one reusable panel. Both entry points clear the last run,
 * build the cards from the service's draw, then start one routine that brings in the box, opens it
 * at a touch, deals the cards and closes at another touch. The routine and its main tweens are
 * kept in members so that a new run can stop what the last one left going. Initialize must come
 * first, as opening the box plays the particle made there.
 */
#include "screens/outgame/gacha/gacha_panel.h"

#include <utility>

#include "engine/core/broker.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/kd_screen_util.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "screens/outgame/common/particle_canvas_manager.h"
#include "screens/outgame/gacha/gacha_result_card.h"
#include "screens/outgame/shell/home_messages.h"
#include "services/gacha_service.h"

namespace brisquel {

void GachaPanel::Initialize() {
    _treasureBoxOpenParticle = ParticleCanvasManager::I()->CreateTreasureBoxOpenParticle(*_treasureTrn, *_treasureTrn);
}

void GachaPanel::PlayGachaAnimation() {
    Reset();
    SetCard();
    _opening = Run(PlayOpening());
}

// Turns the main camera to no rotation for the show and sets the home angles once the routine
// ends. The caller resumes then, without waiting for the fade that Close starts.
Task GachaPanel::WaitPlayGachaAnimation() {
    Reset();
    SetCard();
    co_await NextFrame();
    HybridUtility::MainCamera()->GetObject().SetRotation({});
    _opening = Run(PlayOpening());
    co_await WaitFor(_opening);
    HybridUtility::MainCamera()->GetObject().SetEulerAngles(HybridConst::CourseBgHomeCamRot);
}

void GachaPanel::Reset() {
    _opening.Cancel();
    _treasureShakeTween.Kill();
    // A closing fade left running would go on dimming the panel and then switch it off in the
    // middle of the new opening.
    _fadeOut.Kill();
    _panelCanvasGroup->SetAlpha(1);
    _treasureTrn->SetAnchoredPosition(_treasureStart->AnchoredPosition());
    _cardLayoutGroup->GetObject().DestroyChildren();
    _resultCardRoot->DestroyChildren();
    _resultCards.clear();
    HybridUtility::SetSprite(*_treasureImg, ClosedBoxSprite);
}

void GachaPanel::SetCard() {
    constexpr std::size_t MostInTwoColumns = 4;
    for (const auto& [chara, count] : Service::Gacha()->LotteryCharaCountList()) AddCard().CharaInit(*chara, count);
    for (const auto& [item, count] : Service::Gacha()->LotteryItemCountList()) AddCard().ItemInit(*item, count);
    // The number of kinds is known only once both lists are in: four give two columns, five give
    // three.
    _cardLayoutGroup->SetColumns(_resultCards.size() > MostInTwoColumns ? 3 : 2);
    _cardLayoutGroup->Force();

    // Shuffles the showing order by taking cards at random until none is left, so items may come
    // before characters. The placeholders need no shuffle, being alike and matched to the cards by
    // index.
    for (auto drawn = std::exchange(_resultCards, {}); !drawn.empty();)
        _resultCards.push_back(LinqExt::TakeRandom(drawn));
}

GachaResultCard& GachaPanel::AddCard() {
    Instantiate(CellTemplatePath, {.parent = &_cardLayoutGroup->GetObject()});
    auto& card = *Instantiate<GachaResultCard>(GachaResultCard::TemplatePath, {.parent = _resultCardRoot.Get()});
    card.GetObject().SetActive(false);
    _resultCards.emplace_back(card);
    return card;
}

Task GachaPanel::PlayOpening() {
    GAM::I()->PauseOutGameBgm();
    GAM::I()->PlayBGM(HybridSeName::BoxStay, false);
    co_await Tweens::AnchoredMove(*_treasureTrn, _treasureDest->AnchoredPosition(), _treasureMoveTime)
        .SetEase(Ease::InSine);
    SetTreasureShakeTween();
    co_await WaitForTouch("Tap to open");
    co_await OpenBox();
    co_await DealCards();
    // The last card starts its count as it lands, so this waits out that count before the prompt
    // appears.
    co_await WaitSeconds(HybridConst::CountTextAnimationTime);
    co_await WaitForTouch("Tap to continue");
    Close();
}

Task GachaPanel::OpenBox() {
    constexpr float OpenSeconds = 0.35f;
    GAM::I()->PlaySE(HybridSeName::OpenPack);
    _treasureBoxOpenParticle->Play();
    _treasureShakeTween.Kill();
    // The killed shake may stop at a tilt, so the box is set straight.
    _treasureTrn->GetObject().SetLocalRotation({});
    HybridUtility::SetSprite(*_treasureImg, OpenBoxSprite);
    co_await WaitSeconds(OpenSeconds);
    Tweens::AnchoredMove(*_treasureTrn, _treasureStart->AnchoredPosition(), _treasureMoveTime).SetEase(Ease::OutSine);
}

Task GachaPanel::DealCards() {
    constexpr float FlightSeconds = 0.25f;
    constexpr float GapSeconds = 0.1f;
    Tween lastFlight;
    for (int i = 0; i < std::ssize(_resultCards); ++i) {
        GachaResultCard& card = *_resultCards[i];
        card.GetObject().SetActive(true);
        lastFlight = Tweens::Move(card.GetObject(), _cardLayoutGroup->GetObject().Child(i).Position(), FlightSeconds)
                         .SetEase(Ease::Linear)
                         .SetDelay(GapSeconds * static_cast<float>(i))
                         .OnComplete(card, [&card] { card.CountUpAnimation(); });
    }
    // Flights are equally long and start 0.1 s apart, so the last one also lands last: with five
    // cards it starts at 0.4 s and lands at 0.65 s.
    co_await lastFlight;
}

Task GachaPanel::WaitForTouch(const char* prompt) {
    _promptText->SetText(prompt);
    _prompt->SetActive(true);
    // Skips a frame so that the touch which ended the previous step cannot count for this one too.
    co_await NextFrame();
    co_await WaitUntil([] { return KDUtil::GetTouch() == KDUtil::TouchInfo::BEGAN; });
    _prompt->SetActive(false);
}

void GachaPanel::Close() {
    constexpr float FadeSeconds = 0.5f;
    GAM::I()->StopBGM();
    GAM::I()->ResumeOutGameBgm();
    _fadeOut = Tweens::Fade(*_panelCanvasGroup, 0, FadeSeconds).SetEase(Ease::Linear).OnComplete(*this, [this] {
        GetObject().SetActive(false);
    });
    Broker::Publish(RefreshType::Upgrade);
}

void GachaPanel::SetTreasureShakeTween() {
    struct Swing {
        float degrees;
        float seconds;
    };
    // Turns at 40 degrees a second throughout, 4 degrees in 0.1 s and 8 in 0.2 s, and ends upright
    // so that the loop joins. With the pause, a round takes 1 s.
    constexpr Swing Swings[]{{4, 0.1f}, {-4, 0.2f}, {4, 0.2f}, {0, 0.1f}};
    constexpr float PauseSeconds = 0.4f;
    const Sequence shake(*this);
    for (const auto [degrees, seconds] : Swings)
        shake.Append(Tweens::Rotate(_treasureTrn->GetObject(), {0, 0, degrees}, seconds).SetEase(Ease::Linear));
    _treasureShakeTween = shake.AppendInterval(PauseSeconds).SetLoops(LoopForever).Play();
}

}  // namespace brisquel
