/*
 * Fills the pages for ads, crash reports and master data. The master data page shows the
 * environment and version as captions, then one entry for each environment. Pressing one of these
 * stores the choice, asks for a forced update and goes back to the loading scene.
 */
#include <fmt/format.h>

#include "debug/debug_pages.h"
#include "debug/debug_service.h"
#include "framework/constants.h"
#include "framework/kd_audio_manager.h"
#include "framework/kd_game_manager.h"
#include "framework/popup/kd_popup_manager.h"
#include "platform/ad_service.h"
#include "sdk/app_platform_sdk.h"
#include "sdk/sdks.h"
#include "services/player_service.h"

namespace brisquel::DebugMenu {
namespace {

void SetBottomBannerShown(bool isShown) {
    if (isShown) {
        Service::Ad()->ShowBannerBottom();
    } else {
        Service::Ad()->HideBannerBottom();
    }
}

void SetBannersHidden(bool areHidden) {
    // Storing the switch notifies nobody, so the ad service is told separately.
    DebugService::SetIsDebugRemoveAdMode(areHidden);
    Service::Ad()->SetBannersTakenDown(areHidden);
}

/// Development first, then the tests, then staging and production.
std::vector<std::string_view> ListedEnvironments() {
    std::vector<std::string_view> names(GlobalMasterEnv::All.begin(), GlobalMasterEnv::All.end());
    // The partition is stable, so both groups keep the order they have in `All`; only staging and
    // production move to the back.
    std::ranges::stable_partition(
        names, [](std::string_view env) { return env != GlobalMasterEnv::Stg && env != GlobalMasterEnv::Prd; });
    return names;
}

}  // namespace

void Ad::Show() {
    DebugListView& list = CreateList();
    list.AddToggleItem(
        "ヘッダーバナーの表示・非表示", [](bool) {}, true);
    list.AddToggleItem("フッターバナーを表示・非表示", SetBottomBannerShown, true);
    list.AddItem("動画リワード広告を表示する", [this] { Service::Ad()->ShowRewardVideoAd(*this, {}); });
    list.AddToggleItem("広告のデバックモード(表示しない)", SetBannersHidden, DebugService::IsDebugRemoveAdMode());
}

void Crashlytics::Show() {
    CreateList().AddItem("テストクラッシュを送信する", [] { Sdks::I().appPlatform->SendTestCrashReport(); });
}

void MasterData::Show() {
    DebugListView& list = CreateList();
    list.AddItem("マスタ環境: " + Service::Player()->MasterEnv());
    list.AddItem(fmt::format("マスタバージョン: {}", Service::Player()->GameVersion()));
    for (const std::string_view env : ListedEnvironments()) {
        // Captures the view by value: the vector it came from is gone by the time of the click.
        list.AddItem(fmt::format("{}マスタを読み込む", env), [env] { DownloadMasterData(std::string(env)); });
    }
}

void MasterData::DownloadMasterData(std::string env) {
    // Both settings are stored before the loading scene is requested, so that `ChosenMasterEnv`
    // and `ForcesMasterUpdate` already answer with them there while the menu is enabled.
    DebugService::SetMasterEnv(std::move(env));
    DebugService::SetIsForceUpdateMaster(true);
    GM::I()->Reboot();
    // These outlast the scene, and a start would not find them on.
    KDPopupManager::I()->CloseEverything();
    GAM::I()->ForceStopAll();
    Scenes::Load(GlobalSceneName::Loading);
}

}  // namespace brisquel::DebugMenu
