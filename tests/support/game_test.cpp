/*
 * Builds the surroundings of a game test and starts the game in them. TestDevice points the data
 * folder, clock and random numbers at test values, and Start then runs the real start-up as a
 * coroutine, frame by frame, until it ends or reports a failure. Tuning numbers are changed in the
 * loaded tables, so they have to be set after a start.
 */
#include "support/game_test.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "data/api/url.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "framework/kd_text_util.h"
#include "platform/analytics_service.h"
#include "platform/firebase_service.h"
#include "sdk/desktop/event_log.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;

template <class DTO>
void SetNumber(MasterDAO<DTO>& table, std::string_view key, float number) {
    // The first row with a keyword wins.
    std::vector<DTO> rows{DTO{{.Keyword = std::string(key), .Number = number}}};
    // The old rows follow the new one, so an earlier value for the key stays in the table but is
    // no longer found.
    rows.insert(rows.end(), table.Values().begin(), table.Values().end());
    table.Assign(std::move(rows));
}

// The callbacks are taken by value, so the coroutine owns them after the caller's temporaries are
// gone. The manager is a reference and must outlive the routine. Settings are awaited before the
// SDKs start, and the remote config is applied before the tables load.
Task StartUp(KDGameManager& manager, std::function<void()> onDatabaseFailed, std::function<void()> onDownloadFailed) {
    Task settings = manager.InitSetting(onDatabaseFailed);
    co_await settings;
    Service::Firebase()->InitFirebaseSDK();
    Service::Analytics()->InitAnalyticsSDK();
    Service::Analytics()->OnRemoteConfigsUpdate();
    Task load = manager.LoadMasterDataAsync(onDownloadFailed);
    co_await load;
}

}  // namespace

// 3:00 UTC is noon in Tokyo, the zone set below.
TestDevice::TestDevice() : _now(std::chrono::sys_days(2024y / 3 / 5) + 3h) {
    setenv("TZ", "Asia/Tokyo", 1);
    Folders::SetData(_dataFolder.Path());
    WallClock::SetSource([this] { return _now; });
    Random::Seed(1);
    GD::M().Forget();
}

TestDevice::~TestDevice() {
    // The clock source captured this object, so it must be replaced before the object is gone.
    WallClock::SetSource({});
    URL::SetCloudFrontUrl("");
}

void TestDevice::SetRemoteConfig(std::string_view json) {
    ASSERT_TRUE(ReplaceFile(Folders::Data() / "remote-config.json", json));
}

std::vector<std::string> TestDevice::TakeEvents(std::string_view sdk) {
    std::vector<std::string> names;
    std::string othersLines;
    // A log that does not exist yet reads as empty and gives no events.
    for (const std::string& line : KDUtil::Split(ReadFile(EventLog::Path()).value_or(""), '\n')) {
        if (line.empty()) continue;
        const auto event = nlohmann::json::parse(line).get<std::map<std::string, std::string>>();
        if (event.at("sdk") == sdk) {
            names.push_back(event.at("name") + (event.contains("value") ? "=" + event.at("value") : ""));
        } else {
            // Lines of other SDKs are kept and written back, so that a later call can still take
            // them.
            othersLines += line + '\n';
        }
    }
    EXPECT_TRUE(ReplaceFile(EventLog::Path(), othersLines));
    return names;
}

UnstartedGameTest::StartResult UnstartedGameTest::Start() {
    // On a restart the old manager is destroyed, and a frame runs, before a new one is made.
    if (GM::I()) {
        GM::I()->GetObject().Destroy();
        RunFrames(1);
    }
    GD::M().Forget();
    // Rows that a test assigned must not survive into the next start.
    for (MasterTable* table : Tables().Tables()) table->Cache({});
    for (MasterTable* table : GD::M().Version.Tables()) table->Cache({});

    std::vector<StartResult> failures;
    auto& manager = Object::Create("GameManager").Add<KDGameManager>();
    const Routine startUp = manager.Run(StartUp(
        manager, [&] { failures.push_back(StartResult::DatabaseFailed); },
        [&] { failures.push_back(StartResult::DownloadFailed); }));
    while (startUp.IsRunning() && failures.empty()) RunFrames(1);
    if (failures.empty()) return StartResult::Ready;

    // Ten more frames would reveal a second failure report, or a start that carries on regardless.
    RunFrames(10);
    EXPECT_EQ(failures.size(), 1U);
    EXPECT_FALSE(manager.IsInitialized());
    // The callbacks refer to the local list of failures, so the routine must end before this
    // function does.
    startUp.Cancel();
    return failures.front();
}

void UnstartedGameTest::RestartIn(std::string_view env) {
    // Start reads the config, so it has to be written first.
    SetRemoteConfig(nlohmann::json{{"app", {{"masterEnv", env}}}}.dump());
    ASSERT_EQ(Start(), StartResult::Ready);
}

void UnstartedGameTest::SetParam(std::string_view key, float number) {
    SetNumber(Tables().Parameter, key, number);
}

void UnstartedGameTest::SetHybridParam(std::string_view key, float number) {
    SetNumber(Tables().HybridParameter, key, number);
}

void GameTest::SetUp() {
    Restart();
    // Drops what the start itself logged, so that tests can list exactly their own events.
    TakeEvents();
}

}  // namespace brisquel
