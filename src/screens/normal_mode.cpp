/*
 * Small helpers that give the normal mode's screens the same button feedback, reward videos, coin
 * sums and stage progress. They keep no state of their own and pass the work on to the services.
 */
#include "screens/normal_mode.h"

#include "engine/ui/button.h"
#include "framework/kd_vibrate_manager.h"
#include "framework/service.h"
#include "framework/spending_tap.h"
#include "platform/ad_service.h"
#include "platform/analytics_service.h"
#include "platform/tenjin_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"

namespace brisquel::NormalMode {

void Vibrate() {
    KDVibrateManager::I()->PlayVibrate(VibrateType::Medium);
}

void OnTap(Button& button, const Owner& owner, std::function<void()> action) {
    button.Clicked().Subscribe(owner, [action = std::move(action)] {
        Vibrate();
        action();
    });
}

void OnSpendingTap(Button& button, const Owner& owner, std::function<void()> action) {
    // The filter wraps the vibration too, so a tap it drops gives no feedback either.
    button.Clicked().Subscribe(owner, SpendingTap([action = std::move(action)] {
                                   Vibrate();
                                   action();
                               }));
}

void PlayVideo(const Owner& owner, RewardType occasion, std::function<void()> onSuccess) {
    Service::Ad()->ShowRewardVideoAd(owner, std::move(onSuccess), {},
                                     [occasion] { Service::Analytics()->SendRewardType(occasion); });
}

int ScaleCoins(int coins, float rate) {
    // The fraction is cut, not rounded: 15 coins at 1.5 make 22.5 and give 22. Above 16,777,216 a
    // float can't hold each whole number, so large sums may be slightly off.
    return TruncateToInt(rate * static_cast<float>(coins));
}

int MultiplyCoins(int coins, int multiplier) {
    // The product is formed as a double because it may not fit an int: 2,000,000,000 times 2 gives
    // 2,147,483,647 instead of overflowing.
    return TruncateToInt(static_cast<double>(coins) * multiplier);
}

void AdvanceStage() {
    // Read once before the increase, so both events name the stage just cleared.
    const int stageNum = Service::Player()->CurrentStageNum();
    Service::Analytics()->SendClearEvent(stageNum);
    Service::Tenjin()->SendTenjinClearEvent(stageNum);
    Service::Player()->InCreaseCurrentStageNum();
}

int SkinPrice() {
    return Service::Param()->GetInt("get_skin_coin");
}

}  // namespace brisquel::NormalMode
