/*
 * Takes the app from its first frame to the game scene. Start runs a spinner and the coroutine
 * LoadingAppAsync, which awaits one step after another: settings, SDKs, master data, version
 * check, launch record and consent. Steps that ask the player something suspend the coroutine
 * until the answer comes. The two failure callbacks end in StopWithError, which cancels the
 * coroutine through _startUp and leaves a popup whose yes button quits.
 */
#include "platform/loading_presenter.h"

#include "data/database/sqlite_helper.h"
#include "data/db_model.h"
#include "engine/host/engine.h"
#include "framework/constants.h"
#include "framework/kd_game_manager.h"
#include "framework/popup/common_popup.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/spinner.h"
#include "platform/ad_service.h"
#include "platform/analytics_service.h"
#include "platform/common_native_plugin.h"
#include "platform/firebase_service.h"
#include "platform/gdpr_service.h"
#include "platform/push_service.h"
#include "platform/tenjin_service.h"
#include "platform/version_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"

namespace brisquel {
namespace {

constexpr float SpinnerTickSeconds = 0.1f;

// A player who owns any skin keeps the current choice. Otherwise the default skin is first created
// as owned and then put on.
void GiveDefaultSkin() {
    if (Service::Skin()->GetPlayerSkinListCount() > 0) return;
    const int skinId = Service::Param()->GetInt("default_skin_id");
    Service::Skin()->CreatePlayerSkin(skinId);
    Service::Player()->SetPlayerSkinId(skinId);
}

// Copies the tuned defaults into the player's row once. Clearing IsLaunchFirst in the same save
// keeps later launches from overwriting what the player has chosen since.
void ApplyFirstLaunchSwitches() {
    PlayerInfoDAO& table = GD::M().Player.PlayerInfo;
    PlayerInfoDTO& info = *table.Value();
    if (!info.IsLaunchFirst) return;
    info.EnableSound = Service::Param()->IsOn("default_sound_enable");
    info.EnableVibe = Service::Param()->IsOn("default_vibe_enable");
    info.IsLaunchFirst = false;
    table.SaveAll();
}

// Needs the parameter table for the default skin and switches, so it must run after the master
// data has loaded. The batch is a local and lasts until the final step has run.
void RecordLaunch() {
    const SaveBatch batch;
    Service::Player()->SaveGameStartTime();
    Service::Push()->DeleteLocalPush();
    Service::Push()->SetSubscribe(true);
    GiveDefaultSkin();
    ApplyFirstLaunchSwitches();
}

/// Shows the popup, and goes on once its yes button has been pressed.
Task AwaitYes(Popup type) {
    BasePopup* popup = KDPopupManager::I()->Create<BasePopup>(type);
    if (!popup) co_return;
    // The flag is shared with the handler, so it stays valid even if the button is pressed after
    // this task has been cancelled and its frame is gone.
    const auto isAnswered = std::make_shared<bool>(false);
    popup->AddYesEvent([isAnswered] { *isAnswered = true; });
    popup->Show();
    co_await WaitUntil([&] { return *isAnswered; });
}

}  // namespace

void LoadingPresenter::Start() {
    _loadingDisposable = RunSpinner(*this, *_loadingImageTrn, SpinnerTickSeconds);
    // The handle is kept because StopWithError needs it to halt the remaining steps.
    _startUp = Run(LoadingAppAsync());
}

Task LoadingPresenter::LoadingAppAsync() {
    co_await GM::I()->InitSetting([this] { ShowDatabaseFailedPopup(); });
    co_await NextFrame();
    co_await StartSdks();
    co_await GM::I()->LoadMasterDataAsync([this] { ShowOfflinePopup(); });
    // The check compares against the version master, so it can't come before the load. When an
    // update is forced, the awaited task never finishes, and no launch is recorded.
    if (Service::Version()->IsForceUpdateAppVersion()) co_await ShowForceUpdateAppPopup();
    RecordLaunch();
    co_await ShowGDPRConfigPopup();

    _loadingDisposable.Cancel();
    KDPopupManager::I()->Initialize();
    Scenes::Load(GlobalSceneName::InGame);
}

Task LoadingPresenter::StartSdks() {
    // The other three services start inside the callback, but only the ad service is waited for
    // below. The remote configuration may therefore still be on its way when this task ends.
    Service::Ad()->InitSdk([] {
        Service::Tenjin()->Init();
        Service::Firebase()->InitFirebaseSDK();
        Service::Analytics()->InitAnalyticsSDK();
    });
    co_await WaitUntil([] { return Service::Ad()->IsMaxInitialized(); });
}

Task LoadingPresenter::ShowForceUpdateAppPopup() {
    if (CommonPopup* popup = KDPopupManager::I()->Create<CommonPopup>(Popup::Common)) {
        popup->Init(GlobalWord::ForceUpdateTitle, GlobalWord::ForceUpdateDesc);
        popup->HideCloseBtn();
        popup->YesEvent = [] { CommonNativePlugin::OpenURL(Service::Version()->ForceUpdateLink()); };
    }
    // The condition is never true, which holds start-up here for good. The yes button only opens
    // the update link.
    co_await WaitUntil([] { return false; });
}

// Completes without a popup outside the listed zones or once the player shares data. Otherwise it
// asks again at every launch until IsShareMyData holds.
Task LoadingPresenter::ShowGDPRConfigPopup() {
    if (Service::GDPR()->IsGDPRTimeZone() && !Service::Player()->IsShareMyData())
        co_await AwaitYes(Popup::GDPRConfigPopup);
}

Task LoadingPresenter::ShowConfirmationOfTermsPopup() {
    if (!Service::GDPR()->IsGDPRTimeZone() || Service::Player()->IsAgreeServiceTerms()) co_return;
    co_await AwaitYes(Popup::ConfirmationOfTermsPopup);
    // Stored only after the yes, so quitting while the popup is open leaves the question to be
    // asked again.
    Service::Player()->SetAgreeServiceTerms(true);
}

void LoadingPresenter::ShowOfflinePopup() {
    StopWithError(GlobalWord::FailDownloadMasterdataTitle, GlobalWord::FailDownloadMasterdataWord);
}

void LoadingPresenter::ShowDatabaseFailedPopup() {
    const std::string path = "\n" + SQLiteHelper::DatabasePath().string();
    if (GD::M().IsDatabaseBusy()) {
        StopWithError(GlobalWord::BusyDatabaseTitle, GlobalWord::BusyDatabaseWord + path);
    } else {
        StopWithError(GlobalWord::UnreadableDatabaseTitle, GlobalWord::UnreadableDatabaseWord + path);
    }
}

void LoadingPresenter::StopWithError(const std::string& title, const std::string& message) {
    // Cancelled before the popup is made, so that no later step runs on behind the error message.
    _startUp.Cancel();
    CommonPopup* popup = KDPopupManager::I()->Create<CommonPopup>(Popup::Common);
    if (!popup) return;
    popup->Init(title, message);
    popup->HideCloseBtn();
    popup->AddYesEvent(Engine::RequestQuit);
}

}  // namespace brisquel
