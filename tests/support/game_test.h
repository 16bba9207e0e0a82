#pragma once

#include "data/db_model.h"
#include "engine/core/wall_clock.h"
#include "engine/io/folders.h"
#include "framework/kd_game_manager.h"
#include "sdk/desktop/desktop_sdks.h"
#include "support/engine_test.h"

namespace brisquel {

/// What surrounds the game in a test: an empty data folder, the desktop SDKs, a fixed seed, and a wall clock that
/// moves only when told to. It starts at noon on 5 March 2024, in a zone nine hours east.
class TestDevice {
public:
    TestDevice();
    ~TestDevice();

    void AdvanceClock(std::chrono::seconds time) { _now += time; }
    DesktopAds& HouseAds() const { return _sdks.HouseAds(); }
    /// Writes `remote-config.json`, for the next start.
    static void SetRemoteConfig(std::string_view json);
    /// The names of what that SDK has been told since the last call. Events with a value read "name=value".
    static std::vector<std::string> TakeEvents(std::string_view sdk = "analytics");

private:
    ScratchFolder _dataFolder;
    DesktopSdks _sdks;
    WallClock::TimePoint _now;
};

/// The game on a `TestDevice`, not yet started.
class UnstartedGameTest : public TestDevice, public EngineTest {
protected:
    enum class StartResult { Ready, DatabaseFailed, DownloadFailed };

    /// Starts as a new process would, up to the point where all services exist: a real database, and the shipped
    /// tables by way of their archives. Called again, it is a restart, which keeps only what was saved.
    StartResult Start();
    /// Starts again in another master environment.
    void RestartIn(std::string_view env);

    static GameMasterModel& Tables() { return GD::M().Game; }
    /// Change a tuning number in memory, until the next start.
    static void SetParam(std::string_view key, float number);
    static void SetHybridParam(std::string_view key, float number);
};

/// The game just after its first start. `Tables().Garden.Assign({...})` puts a test's own rows in a table.
class GameTest : public UnstartedGameTest {
protected:
    void SetUp() override;
    void Restart() { ASSERT_EQ(Start(), StartResult::Ready); }
};

}  // namespace brisquel
