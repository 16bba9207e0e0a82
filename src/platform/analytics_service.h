#pragma once

#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "platform/analytics_types.h"

namespace brisquel {

enum class OpenSpecialOfferFromType;
enum class PurchaseType;
enum class StartBoostType;

/// The one place where the game names its analytics events, and the way to that SDK's remote configuration. The names
/// carry the data and dashboards depend on them, so their form is fixed.
class AnalyticsService : public Owner {
public:
    static constexpr char PlayCount[] = "InGame_PlayCount";
    static constexpr char StartUpCount[] = "OutGame_StartUpCount";

    void InitAnalyticsSDK();
    /// Gives the remote configuration two seconds to arrive, the first time.
    Task RemoteConfigsReady();
    void OnRemoteConfigsUpdate() { _isLoadRemoteConfig = true; }
    std::string GetRemoteConfigValue(std::string_view key, const std::string& defaultValue) const;
    void SetMasterEnvCustomDimension01(const std::string& masterEnv);
    void SetMasterEnvCustomDimension02(const std::string& masterEnv);
    /// The environment's name, marked if the player is in a control group.
    std::string GetABTestingMasterEnv(const std::string& masterEnv) const;

    void SendEvent(std::string_view name);
    /// Sends nothing when the value is no integer.
    void SendEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);
    /// These two raise and save their counter, and report its new value.
    void SendPlayCountEvent();
    void SendStartUpCountEvent();
    int AppStartCount() const;
    void SendShowMaxDebugMenuEvent();

    // The normal mode
    void SendStartEvent(int orderId);
    void SendClearEvent(int orderId);
    void SendLoseEvent(int orderId);
    void SendResultStage(int orderId, ResultType type);
    void SendPlayTime(int orderId, int seconds);
    void SendGimmickCount(int orderId, int count);
    void SendSkinPossessionCount(int count);
    void SendRewardType(RewardType type);
    void SendShowAds(AdsType type);

    // Hybrid progress
    void SendCharaLevel(int id, int level);
    void SendItemLevel(int id, int level);
    void SendSpeedLevel(int level);
    void SendUpgradeCount(int count);
    void SendMissionReceiveCount(int count);
    void SendGardenLevel(int level);
    void SendOpenShop(int stageNum);
    void SendOpenUpgrade(int stageNum);
    void SendOpenMission(int stageNum);

    // Purchases
    void SendPurchaseTypeEvent(PurchaseType type);
    void SendPurchaseStage(int stageNum);
    void SendSpecialOfferFromType(OpenSpecialOfferFromType type);

    // Hybrid races
    void SendHybridStartEvent(int stageNum);
    void SendHybridClearEvent(int stageNum);
    void SendHybridLoseEvent(int stageNum);
    void SendHybridReturnEvent(int stageNum);
    void SendHybridBonusStartEvent(int gardenLevel);
    void SendHybridBonusClearEvent(int gardenLevel);
    void SendHybridStartRewardEvent(int stageNum);
    /// Two events: one without the hybrid stage number, then one with it.
    void SendHybridRewardType(StartBoostType type);
    void SendHybridRewardType(HybridRewardType type);
    void SendHybridRewardTypeWithStageNum(StartBoostType type, int stageNum);
    void SendHybridRewardTypeWithStageNum(HybridRewardType type, int stageNum);

private:
    void SendHybridReward(auto type);
    void SendCounted(std::string_view name, int& counter);

    bool _isLoadRemoteConfig = false;
};

}  // namespace brisquel
