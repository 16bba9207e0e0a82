/*
 * Turns what happens in the game into named analytics events, and wraps the SDK's remote config
 * and custom dimensions. A typical `Send` method builds a text of parts joined by colons, pads its
 * numbers with `FourDigits`, and ends in the one-argument `SendEvent`, which passes it on without
 * a value. The play and start-up counts go through `SendCounted`, which first raises and saves a
 * stored counter. The text is the event's identity, so changing a format here, or what
 * `EnumExt::Name` returns, starts a new event instead of continuing the old one.
 */
#include "platform/analytics_service.h"

#include <cstdlib>

#include <fmt/format.h>

#include "data/db_model.h"
#include "engine/core/wall_clock.h"
#include "framework/constants.h"
#include "framework/service.h"
#include "sdk/analytics_sdk.h"
#include "sdk/sdks.h"
#include "services/home_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_types.h"
#include "services/purchase_service.h"

namespace brisquel {
namespace {

constexpr float RemoteConfigSeconds = 2;
// The stage comes first, then the reward's name, so stage 12 reports under HybridReward0012. Both
// overloads of `SendHybridRewardTypeWithStageNum` use this, which keeps the two enums in one
// shape.
constexpr char StageRewardFormat[] = "HybridReward{}:{}";

/// At least four digits, the sign in front of the zeros: -3 is -0003, as the dashboards expect.
std::string FourDigits(int number) {
    // Widened before `abs`, since the lowest `int` has no positive counterpart in `int`. Longer
    // numbers pass uncut: 7 gives 0007, and 12345 stays 12345.
    return fmt::format("{}{:04}", number < 0 ? "-" : "", std::abs(static_cast<std::int64_t>(number)));
}

AnalyticsSdk& Sdk() {
    return *Sdks::I().analytics;
}

}  // namespace

void AnalyticsService::InitAnalyticsSDK() {
    Sdk().Initialize();
}

Task AnalyticsService::RemoteConfigsReady() {
    // The flag goes up after a fixed time, whether or not the SDK has a config by then;
    // `GetRemoteConfigValue` asks the SDK itself.
    After(RemoteConfigSeconds, [this] { _isLoadRemoteConfig = true; });
    // Game time leaves out most of a long frame, and the first frames are long: they compile the shaders.
    const auto deadline = WallClock::Now() + std::chrono::duration<double>(RemoteConfigSeconds);
    // Whichever clock gets to the limit first ends the wait. `deadline` lives in the coroutine's
    // frame, so the reference to it holds while the task is suspended.
    co_await WaitUntil([&] { return _isLoadRemoteConfig || WallClock::Now() >= deadline; });
    // Needed when the wall clock ended the wait, as the timer has not set the flag then.
    _isLoadRemoteConfig = true;
}

std::string AnalyticsService::GetRemoteConfigValue(std::string_view key, const std::string& defaultValue) const {
    // The default covers two cases: no config yet, and a config without this key.
    return Sdk().IsRemoteConfigReady() ? Sdk().RemoteConfigValue(key).value_or(defaultValue) : defaultValue;
}

void AnalyticsService::SetMasterEnvCustomDimension01(const std::string& masterEnv) {
    Sdk().SetCustomDimension(1, masterEnv);
}

// Dimension 1 carries the environment as given; this one also tells the control group apart.
void AnalyticsService::SetMasterEnvCustomDimension02(const std::string& masterEnv) {
    Sdk().SetCustomDimension(2, GetABTestingMasterEnv(masterEnv));
}

std::string AnalyticsService::GetABTestingMasterEnv(const std::string& masterEnv) const {
    // Matches the lower-case text anywhere in the variant id. Without a match, as with an empty
    // id, the environment comes back unchanged.
    const bool isControlGroup = Sdk().VariantId().find("ctrl") != std::string::npos;
    return isControlGroup ? masterEnv + GlobalMasterEnv::Ctrl : masterEnv;
}

void AnalyticsService::SendEvent(std::string_view name) {
    Sdk().SendDesignEvent(name, std::nullopt);
}

void AnalyticsService::SendEvent(std::string_view name, std::string_view, std::string_view parameterValue) {
    // Text that `ParseInt` can't read drops the whole event, so none goes out with a made-up
    // value.
    if (const std::optional<int> value = ParseInt(parameterValue)) Sdk().SendDesignEvent(name, value);
}

void AnalyticsService::SendPlayCountEvent() {
    // Hands over the stored counter by reference, so a call changes saved data and counts as one
    // more play.
    SendCounted(PlayCount, GD::M().Player.PlayerAnalytics.Value()->InGamePlayCount);
}

void AnalyticsService::SendStartUpCountEvent() {
    SendCounted(StartUpCount, GD::M().Player.PlayerAnalytics.Value()->OutGameStartUpCount);
}

// Only reads: asking for this count doesn't raise it, unlike sending the two above.
int AnalyticsService::AppStartCount() const {
    return GD::M().Player.PlayerAnalytics.Value()->AppStartCount;
}

void AnalyticsService::SendShowMaxDebugMenuEvent() {
    SendEvent("ShowMaxDebugMenu");
}

void AnalyticsService::SendStartEvent(int orderId) {
    SendEvent(fmt::format("Start:{}", FourDigits(orderId)));
}

void AnalyticsService::SendClearEvent(int orderId) {
    SendEvent(fmt::format("Clear:{}", FourDigits(orderId)));
}

void AnalyticsService::SendLoseEvent(int orderId) {
    SendEvent(fmt::format("Lose:{}", FourDigits(orderId)));
}

void AnalyticsService::SendResultStage(int orderId, ResultType type) {
    // The result's name leads, so the order ids are grouped under each result.
    SendEvent(fmt::format("{}:{}", EnumExt::Name(type), FourDigits(orderId)));
}

void AnalyticsService::SendPlayTime(int orderId, int seconds) {
    // The order id belongs to the first part, and the seconds stay unpadded: id 12 with 95 seconds
    // gives PlayTime0012:95s.
    SendEvent(fmt::format("PlayTime{}:{}s", FourDigits(orderId), seconds));
}

void AnalyticsService::SendGimmickCount(int orderId, int count) {
    SendEvent(fmt::format("Gimmick{}:{}", FourDigits(orderId), FourDigits(count)));
}

void AnalyticsService::SendSkinPossessionCount(int count) {
    // Not padded, unlike the number in `SendUpgradeCount`: 5 gives UnlockSkinCount:5.
    SendEvent(fmt::format("UnlockSkinCount:{}", count));
}

void AnalyticsService::SendRewardType(RewardType type) {
    SendEvent(fmt::format("Reward:{}", EnumExt::Name(type)));
}

void AnalyticsService::SendShowAds(AdsType type) {
    SendEvent(fmt::format("Ads:{}", EnumExt::Name(type)));
}

void AnalyticsService::SendCharaLevel(int id, int level) {
    // The id joins the first part, so each character gets its own series of levels: id 3 at level
    // 10 gives Chara0003:0010.
    SendEvent(fmt::format("Chara{}:{}", FourDigits(id), FourDigits(level)));
}

void AnalyticsService::SendItemLevel(int id, int level) {
    SendEvent(fmt::format("Item{}:{}", FourDigits(id), FourDigits(level)));
}

void AnalyticsService::SendSpeedLevel(int level) {
    SendEvent(fmt::format("Speed:{}", FourDigits(level)));
}

void AnalyticsService::SendUpgradeCount(int count) {
    SendEvent(fmt::format("UpgradeCount:{}", FourDigits(count)));
}

void AnalyticsService::SendMissionReceiveCount(int count) {
    SendEvent(fmt::format("MissionReceive:{}", FourDigits(count)));
}

void AnalyticsService::SendGardenLevel(int level) {
    SendEvent(fmt::format("GardenLevel:{}", FourDigits(level)));
}

void AnalyticsService::SendOpenShop(int stageNum) {
    SendEvent(fmt::format("OpenShop:{}", FourDigits(stageNum)));
}

void AnalyticsService::SendOpenUpgrade(int stageNum) {
    SendEvent(fmt::format("OpenUpgrade:{}", FourDigits(stageNum)));
}

void AnalyticsService::SendOpenMission(int stageNum) {
    SendEvent(fmt::format("OpenMission:{}", FourDigits(stageNum)));
}

void AnalyticsService::SendPurchaseTypeEvent(PurchaseType type) {
    SendEvent(fmt::format("Purchase:{}", EnumExt::Name(type)));
}

void AnalyticsService::SendPurchaseStage(int stageNum) {
    SendEvent(fmt::format("PurchaseStage:{}", FourDigits(stageNum)));
}

void AnalyticsService::SendSpecialOfferFromType(OpenSpecialOfferFromType type) {
    SendEvent(fmt::format("SpecialOfferFrom:{}", EnumExt::Name(type)));
}

void AnalyticsService::SendHybridStartEvent(int stageNum) {
    SendEvent(fmt::format("HybridStart:{}", FourDigits(stageNum)));
}

void AnalyticsService::SendHybridClearEvent(int stageNum) {
    SendEvent(fmt::format("HybridClear:{}", FourDigits(stageNum)));
}

void AnalyticsService::SendHybridLoseEvent(int stageNum) {
    SendEvent(fmt::format("HybridLose:{}", FourDigits(stageNum)));
}

void AnalyticsService::SendHybridReturnEvent(int stageNum) {
    SendEvent(fmt::format("HybridReturn:{}", FourDigits(stageNum)));
}

void AnalyticsService::SendHybridBonusStartEvent(int gardenLevel) {
    // The number is the garden's level here, not a stage as in `SendHybridStartEvent`: level 3
    // gives HybridBonusStart:0003.
    SendEvent(fmt::format("HybridBonusStart:{}", FourDigits(gardenLevel)));
}

void AnalyticsService::SendHybridBonusClearEvent(int gardenLevel) {
    SendEvent(fmt::format("HybridBonusClear:{}", FourDigits(gardenLevel)));
}

void AnalyticsService::SendHybridStartRewardEvent(int stageNum) {
    SendEvent(fmt::format("StartReward:{}", FourDigits(stageNum)));
}

// Reports one reward twice, once by its name alone for the total and once under the stage. The
// `auto` parameter makes this a template with its body in this source file, so callers elsewhere
// go through the typed `SendHybridRewardType` overloads. The enum's type then picks the matching
// overload for the stage event.
void AnalyticsService::SendHybridReward(auto type) {
    SendEvent(fmt::format("HybridReward:{}", EnumExt::Name(type)));
    // The stage is read at this moment, so a reward must be sent before the player moves on to the
    // next stage. The hybrid player service must exist.
    SendHybridRewardTypeWithStageNum(type, Service::HybridPlayer()->CurrentStageNum());
}

void AnalyticsService::SendHybridRewardType(StartBoostType type) {
    SendHybridReward(type);
}

void AnalyticsService::SendHybridRewardType(HybridRewardType type) {
    SendHybridReward(type);
}

// For a caller that names the stage itself; it sends the stage event without the one for the
// total.
void AnalyticsService::SendHybridRewardTypeWithStageNum(StartBoostType type, int stageNum) {
    SendEvent(fmt::format(StageRewardFormat, FourDigits(stageNum), EnumExt::Name(type)));
}

void AnalyticsService::SendHybridRewardTypeWithStageNum(HybridRewardType type, int stageNum) {
    SendEvent(fmt::format(StageRewardFormat, FourDigits(stageNum), EnumExt::Name(type)));
}

// `counter` must refer to a field of the player's analytics row, since that is the table `SaveAll`
// writes. The raised number is saved before it is sent: a stored 4 becomes 5, and the event's name
// ends in _5.
void AnalyticsService::SendCounted(std::string_view name, int& counter) {
    ++counter;
    GD::M().Player.PlayerAnalytics.SaveAll();
    SendEvent(fmt::format("{}_{}", name, counter));
}

}  // namespace brisquel
