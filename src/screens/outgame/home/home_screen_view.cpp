/*
 * Lays out the Home tab and moves its two blocks. Init records where the blocks rest and where
 * they start, Refresh puts them at the start, and Animation brings them to rest. After a Refresh
 * they stay off their places until Animation is called.
 */
#include "screens/outgame/home/home_screen_view.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "framework/kd_screen_util.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "screens/outgame/common/button_pulse.h"
#include "screens/outgame/home/home_panels.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

bool UsesSquareBtn() {
    return Service::HybridParam()->IsOn("is_home_square_btn");
}

}  // namespace

void HomeScreenView::Init() {
    _homeUpperPanel->Init();
    _speedPanel->Refresh();
    _charaItemBtnPanel->Init();
    // Reads the resting places from the blocks themselves, so it must run before the first Refresh
    // moves them.
    SetDefaultPanelPos();

    _squareStartBtn->GetObject().SetActive(UsesSquareBtn());
    _startBtn->GetObject().SetActive(!UsesSquareBtn());
    if (!UsesSquareBtn()) SetStartBtnAnim();
    if (Service::HybridStage()->CurrentStageType() == HybridStageType::Bonus) SetBonusStartImg();

    const bool showsBottomBtns = Service::HybridParam()->IsOn("is_show_home_bottom_btn");
    _specialOfferBtn->GetObject().SetActive(showsBottomBtns);
    _speedPanel->GetObject().SetActive(showsBottomBtns);
}

void HomeScreenView::Refresh() {
    _speedPanel->Refresh();
    _charaItemBtnPanel->Refresh();
    _homeUpperPanel->Refresh();
    for (const Block* block : {&_gardenBlock, &_bottomBlock}) {
        // A slide still running would pull the block away from its start again.
        block->slide.Kill();
        block->rect->SetAnchoredPosition(block->startAnchorPos);
    }
    _startBtnAnimSeq.Restart();
    _soldOutSpecialOfferObj->SetActive(true);
    _specialOfferBtn->SetInteractable(false);
}

void HomeScreenView::Animation(float seconds) {
    for (Block* block : {&_gardenBlock, &_bottomBlock}) {
        if (seconds > 0) {
            block->slide = Tweens::AnchoredMove(*block->rect, block->endAnchorPos, seconds).SetEase(Ease::Linear);
        } else {
            // With 0 seconds no tween is made, and the block is at rest by the time this returns.
            block->rect->SetAnchoredPosition(block->endAnchorPos);
        }
    }
}

Button& HomeScreenView::ActiveStartBtn() const {
    // Uses the same test as Init, so the button handed out is the one shown.
    return UsesSquareBtn() ? *_squareStartBtn : *_startBtn;
}

void HomeScreenView::SetDefaultPanelPos() {
    constexpr float GardenOffset = 300;
    constexpr float BottomOffset = -600;
    for (const auto& [block, offset] :
         {std::pair(&_gardenBlock, GardenOffset), std::pair(&_bottomBlock, BottomOffset)}) {
        block->endAnchorPos = block->rect->AnchoredPosition();
        // A garden block resting at y 100 starts at 400, and a bottom block resting at 100 starts
        // at -500.
        block->startAnchorPos = block->endAnchorPos + Vec2(0, offset);
    }
}

void HomeScreenView::SetStartBtnAnim() {
    _startBtnAnimSeq = PlayButtonPulse(_startBtn->GetObject());
}

void HomeScreenView::SetBonusStartImg() {
    HybridUtility::SetSprite(*_startBtnImg, fmt::format("{}BonusStart", ResourcesData::HybridIconPath));
}

}  // namespace brisquel
