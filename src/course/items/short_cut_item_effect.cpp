/*
 * Lets a racer skip a gimmick in return for a video. A touch requests the video, its success calls
 * SetOff to start the ShortCut state, and the end of that state's movement calls OnFinishedMoving,
 * which moves the racer up a field.
 */
#include "course/items/short_cut_item_effect.h"

#include "course/in_game_manager.h"
#include "course/in_game_utility.h"
#include "framework/service.h"
#include "platform/ad_service.h"
#include "platform/analytics_service.h"
#include "racer/states/short_cut_state.h"
#include "services/player_service.h"

namespace brisquel {

void ShortCutItemEffect::OnInitialize() {
    auto& state = InstallState<ShortCutState>(Racer(), CharacterStateType::ShortCut);
    state.RegisterOnFinishedMoving([this] { OnFinishedMoving(); });
}

void ShortCutItemEffect::OnInvokeEffect(ItemBase& item) {
    if (Service::Ad()->IsRewardReady()) {
        // The level is taken at the touch, so SetOff can compare it with the level when the video
        // has ended.
        const auto setOff = [this, button = Ref(item), level = Model().FieldLevel.Value()] { SetOff(*button, level); };
        InGameUtility::PlayInGameRewardVideoAd(RewardType::ShortCut, WhileAlive(*this, setOff));
    }
    // This runs whether or not a video was ready.
    Racer().Animator->PlayRunning(true, Model().IsSpeedUp());
}

void ShortCutItemEffect::SetOff(ItemBase& item, int fieldLevel) {
    // The race goes on while a video is slow to start, so the player may have left the field by now.
    if (Model().FieldLevel.Value() != fieldLevel || !InGameManager::I()->IsPlaying()) return;
    Model().SetState(CharacterStateType::ShortCut);
    Racer().Animator->PlayRunning(true, Model().IsSpeedUp());
    // The button is used up only here, so a video that ends too late leaves it in place.
    item.OnSucceedToAcquisition();
}

void ShortCutItemEffect::OnFinishedMoving() {
    // The level goes up before it is reported: a racer leaving field 2 sends 3.
    Model().SetField(Model().FieldLevel.Value() + 1);
    if (Model().IsPlayer) {
        Service::Analytics()->SendGimmickCount(Service::Player()->CurrentStageNum(), Model().FieldLevel.Value());
        InGameManager::I()->AnnouncePassedGimmick();
    }
    Model().SetState(CharacterStateType::Normal);
}

}  // namespace brisquel
