/*
 * Trades a rewarded video for a timed speed-up. Touching the item starts the video, and only its
 * reward callback sets the flag, tells the item it was acquired, puts the view into its speed-up
 * look and starts the effect's run. EffectEndCondition times that run, and OnExpireEffect undoes
 * the flag.
 */
#include "course/items/speed_up_item_effect.h"

#include "course/in_game_utility.h"
#include "framework/service.h"
#include "platform/ad_service.h"
#include "racer/character_model.h"
#include "racer/character_view.h"
#include "services/parameter_service.h"

namespace brisquel {

void SpeedUpItemEffect::OnInitialize() {
    _activeTime = Service::Param()->GetParam("move_speedup_time");
}

void SpeedUpItemEffect::OnInvokeEffect(ItemBase& item) {
    // While a speed-up is on, a second touch plays no video.
    if (_isSpeedUp || !Service::Ad()->IsRewardReady()) return;
    InGameUtility::PlayInGameRewardVideoAd(RewardType::SpeedUp, WhileAlive(*this, [this, button = Ref(item)] {
                                               _isSpeedUp = true;
                                               button->OnSucceedToAcquisition();
                                               Racer().View->ShowSpeedUp(true);
                                               // After a video that came so late that the run had expired, a new run
                                               // has to end the speed-up.
                                               OnInvokeItemEffect(*button);
                                           }));
}

Task SpeedUpItemEffect::EffectEndCondition(Ref<ItemBase>) {
    co_await WaitSeconds(_activeTime);
}

void SpeedUpItemEffect::OnExpireEffect(Ref<ItemBase>) {
    _isSpeedUp = false;
    // The view follows the model rather than a plain false, so the look stays if the model still
    // reports a speed-up once this flag is cleared.
    Racer().View->ShowSpeedUp(Model().IsSpeedUp());
}

}  // namespace brisquel
