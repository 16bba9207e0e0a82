/*
 * Runs the game's start against an HTTP server on the same machine that answers with zipped and
 * scrambled documents. A start asks for the version master and then, if the stored game master is
 * outdated, incomplete or to be renewed each time, for the game master. Serve sets the answers to
 * both, TakeRequests tells what was asked, and the greeting in the word table tells which document
 * ended up in memory. What one start stores is there for the next start in the same test, so the
 * steps of a test depend on their order.
 */
#include <mutex>

#include <fmt/format.h>

#include "build_settings.h"
#include "data/api/master_api_client.h"
#include "data/api/scramble.h"
#include "data/api/url.h"
#include "data/database/sqlite_helper.h"
#include "platform/version_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/word_service.h"
#include "support/game_test.h"
#include "support/least_master.h"
#include "support/loopback_server.h"
#include "support/shell.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;
using Answer = std::function<void(httplib::Response&)>;

/// Made by the `zip` program, which shares no code with our own packing tool.
std::string Archive(std::string_view document) {
    const ScratchFolder folder;
    EXPECT_TRUE(ReplaceFile(folder.Path() / "document", Scramble(document, BuildSettings::ScrambleMask).value()));
    // The archive comes back as the output of the shell, so zip must be quiet, or its messages
    // would be mixed with the bytes. The && keeps cat from running after a failed step.
    return RunShell(fmt::format("cd {} && zip -q archive.zip document && cat archive.zip", folder.Path().native()))
        .output;
}

// The lambda holds copies of the body and the status, so the answer can be given again and again,
// long after the call that made it.
Answer Body(std::string body, int status = 200) {
    return [=](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/zip");
    };
}

// The release for 0.1 carries master version 99, so picking the wrong row would show at once in
// the version that the player ends up with. The one for 0.9.0 carries the version that the test
// asks for.
Answer VersionMaster(int masterVersion, int everyTime = 0, std::string_view minimum = "0") {
    return Body(Archive(fmt::format(R"({{"gameMaster": {{
        "version_info": [["min_version_android", "every_time_update"], [], ["{}", {}]],
        "released_master": [["id", "app_version", "android_master_version"], [], [1, "0.1", 99], [2, "0.9.0", {}]]}}}})",
                                    minimum, everyTime, masterVersion)));
}

// The least tables are added because a document with the greeting alone would be refused by a
// model that has no tables yet.
std::string GameDocument(std::string_view greeting) {
    return fmt::format(R"({{"gameMaster": {{"word": [["keyword", "text"], [], ["greeting", "{}"]], {}}}}})", greeting,
                       LeastGameMasterTables());
}

/// The document with the first `from` replaced.
std::string Changed(std::string document, std::string_view from, std::string_view to) {
    const std::size_t start = document.find(from);
    EXPECT_NE(start, std::string::npos) << from;
    // Calling replace at npos would throw, so a missing text is reported above and the document
    // goes back unchanged.
    return start == std::string::npos ? document : document.replace(start, from.size(), to);
}

class MasterPipeline : public UnstartedGameTest {
protected:
    // Members are made before the constructor's body runs, so the server already has its address
    // here. Tests start the game themselves, after this.
    MasterPipeline() { URL::SetCloudFrontUrl(_server.Url()); }

    // The lock is needed because the server handles requests on threads of its own, which read
    // both answers.
    void Serve(Answer version, Answer game) {
        const std::scoped_lock lock(_mutex);
        _version = std::move(version);
        _game = std::move(game);
    }

    // Takes the list and leaves it empty, so the next call tells of later requests alone.
    std::vector<std::string> TakeRequests() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_requests, {});
    }

    /// Starts, and tells what the game master in memory says.
    std::string StartAndGreet() {
        // No document here has the greeting "failed", so a start that didn't succeed can't pass
        // for one that did.
        return Start() == StartResult::Ready ? Service::Word()->GetWord("greeting") : "failed";
    }

    // Steps the game frame by frame until the routine ends. The loop has no limit of its own, so a
    // routine that never ends would hang the test. The owner lives as long as the loop that
    // watches its routine.
    void RunToEnd(Task task) {
        Owner owner;
        for (const Routine routine = owner.Run(std::move(task)); routine.IsRunning();) RunFrames(1);
    }

private:
    std::mutex _mutex;
    Answer _version = VersionMaster(1);
    Answer _game = Body(Archive(GameDocument("雪だるま ⛄😀")));
    std::vector<std::string> _requests;
    // Declared last, so that it is made after the mutex, the answers and the list, and destroyed
    // before them: its handler uses them all.
    LoopbackServer _server{[this](const httplib::Request& request, httplib::Response& response) {
        // Held until the answer is written. An answer that sleeps therefore also holds up Serve
        // and TakeRequests.
        const std::scoped_lock lock(_mutex);
        // The target includes the query, which the tests compare as well. The path, without the
        // query, chooses the answer, and whatever isn't the version file gets the game's.
        _requests.push_back(request.target);
        (request.path.ends_with("/version.json.encrypted.zip") ? _version : _game)(response);
    }};
};

TEST_F(MasterPipeline, FetchesTheGameMasterOnlyWhenTheStoredOneIsOutdated) {
    EXPECT_EQ(StartAndGreet(), "雪だるま ⛄😀");
    EXPECT_THAT(TakeRequests(), ElementsAre("/glimmer/master/prd/version.json.encrypted.zip?t=1709640000",
                                            "/glimmer/master/prd/0.9.0_and_game.json.encrypted.zip?t=1709640000"));

    // The version is still 1, so the new document isn't asked for: one request, and the old
    // greeting.
    Serve(VersionMaster(1), Body(Archive(GameDocument("unseen"))));
    EXPECT_EQ(StartAndGreet(), "雪だるま ⛄😀");
    EXPECT_THAT(TakeRequests(), SizeIs(1));

    Serve(VersionMaster(2), Body(Archive(GameDocument("newer"))));
    EXPECT_EQ(StartAndGreet(), "newer");
    EXPECT_EQ(Service::Player()->GameVersion(), 2);

    // The version stays at 2, but every_time_update is now 1, which fetches the game master
    // regardless.
    Serve(VersionMaster(2, 1), Body(Archive(GameDocument("every time"))));
    EXPECT_EQ(StartAndGreet(), "every time");

    Serve(VersionMaster(2), Body(Archive(GameDocument("app updated"))));
    // The version matches again. What makes the stored game master outdated is that an older app
    // is on record.
    GD::M().Player.PlayerInfo.SetAndSave(&PlayerInfoDTO::OldAppVersion, "0.0.1");
    EXPECT_EQ(StartAndGreet(), "app updated");

    Serve(VersionMaster(2), Body(Archive(GameDocument("table lost"))));
    // One missing table is enough for a new fetch, although version and app agree.
    ASSERT_TRUE(SQLiteHelper::ExecuteWithTransaction("DROP TABLE gacha;"));
    EXPECT_EQ(StartAndGreet(), "table lost");

    TakeRequests();
    RestartIn("testC");
    // For testC the name of the file has no app version in front, unlike the one for prd above.
    EXPECT_EQ(TakeRequests().back(), "/glimmer/master/testC/game.json.encrypted.zip?t=1709640000");
}

TEST_F(MasterPipeline, ABadAnswerFailsOnceAndChangesNothing) {
    // Stores version 1 with the default greeting, which the end of this test expects to find
    // untouched.
    ASSERT_EQ(Start(), StartResult::Ready);
    const std::string sound = Archive(GameDocument("new"));
    // Promises one byte more than it sends and then breaks off. The archive itself is complete, so
    // nothing but the length gives the failure away.
    const Answer cut = [&](httplib::Response& response) {
        response.set_content_provider(sound.size() + 1, "application/zip", [&](auto, auto, httplib::DataSink& sink) {
            sink.write(sound.data(), sound.size());
            return false;
        });
    };
    // The answers fail at ever later steps: the status, the transfer, the archive, the JSON, the
    // types of the tables and cells, and at last what a race needs. The two made with Changed look
    // for literal text of the least tables, so a new layout there makes Changed report that its
    // text wasn't found.
    const Answer answers[] = {Body(sound, 404), Body(sound, 500), Body(""), cut,
                              Body(sound.substr(0, sound.size() / 2)), Body(Archive(R"({"gameMaster": {"word")")),
                              Body(Archive(R"({"gameMaster": []})")),
                              Body(Archive(R"({"gameMaster": {"word": [], "gacha": [["id"], [], ["x"]]}})")),
                              Body(Archive(R"({"gameMaster": {}})")),
                              Body(Archive(R"({"gameMaster": {"parameter": [["keyword", "number"], []]}})")),
                              Body(Archive(R"({"gameMaster": {"parameter": [["keyword", "number"], [], ["x", 1]],
                                  "stage": [["id"], []], "stage_content": [["id"], [], [1]]}})")),
                              // Whole tables that can't make a race: a speed left out, and sections of no stage.
                              Body(Archive(Changed(GameDocument("new"), R"("move_speed", )", R"("moving_speed", )"))),
                              Body(Archive(Changed(GameDocument("new"), R"([], [1, 1, 1, 1]], "hybrid_stage")",
                                                   R"([], [1, 999, 1, 1]], "hybrid_stage")")))};
    for (const Answer& answer : answers) {
        // Version 2 is newer than the stored 1, so each start has to fetch. As a failed start
        // leaves the version at 1, the same holds for the next answer.
        Serve(VersionMaster(2), answer);
        EXPECT_EQ(Start(), StartResult::DownloadFailed);
        EXPECT_EQ(Service::Player()->GameVersion(), 1);
    }
    // Without a version master the start fails, even though the game master on offer is sound and
    // another one is stored.
    Serve(Body("", 500), Body(sound));
    EXPECT_EQ(Start(), StartResult::DownloadFailed);

    // With version 1 nothing is fetched, so the greeting comes from the store and shows that none
    // of the failures changed it.
    Serve(VersionMaster(1), Body(sound));
    EXPECT_EQ(StartAndGreet(), "雪だるま ⛄😀");
}

TEST_F(MasterPipeline, AGameMasterThatCouldNotBeStoredIsFetchedAgain) {
    ASSERT_EQ(Start(), StartResult::Ready);
    // A view now has the name of the table. SQLite can't insert into a plain view, so storing the
    // next game master fails at gacha, while the other tables could be written.
    ASSERT_TRUE(SQLiteHelper::ExecuteWithTransaction("DROP TABLE gacha; CREATE VIEW gacha AS SELECT 1 AS id;"));
    Serve(VersionMaster(2), Body(Archive(GameDocument("new"))));
    EXPECT_EQ(StartAndGreet(), "new");
    // The new word table is in memory but not in the database: one table that can't be written
    // keeps back the others too.
    EXPECT_EQ(SQLiteHelper::GetAllData("word")->at(0).at("text"), SqlValue("雪だるま ⛄😀"));

    TakeRequests();
    EXPECT_EQ(StartAndGreet(), "new");
    // The version on offer is the same as before, yet the game master is asked for again, since
    // the last one never reached the store.
    EXPECT_THAT(TakeRequests(), SizeIs(2));
}

TEST_F(MasterPipeline, AStoredGameMasterThatCantMakeARaceIsFetchedAgainOrEndsTheStart) {
    ASSERT_EQ(Start(), StartResult::Ready);
    // Takes out one needed row and leaves the table in place, so it is the check of the contents
    // that has to notice, not a look for missing tables.
    const auto loseMoveSpeed = [] {
        ASSERT_TRUE(SQLiteHelper::ExecuteWithTransaction("DELETE FROM parameter WHERE keyword = 'move_speed';"));
    };
    loseMoveSpeed();
    // Version 1 is the stored one, so the only cause for a fetch is the damaged table. If that
    // fetch fails, or brings a document with the same gap, the start fails instead of going on
    // without the number.
    Serve(VersionMaster(1), Body("", 500));
    EXPECT_EQ(Start(), StartResult::DownloadFailed);
    Serve(VersionMaster(1), Body(Archive(Changed(GameDocument("new"), R"("move_speed", )", R"("moving_speed", )"))));
    EXPECT_EQ(Start(), StartResult::DownloadFailed);

    Serve(VersionMaster(1), Body(Archive(GameDocument("new"))));
    TakeRequests();
    EXPECT_EQ(StartAndGreet(), "new");
    EXPECT_THAT(TakeRequests(), SizeIs(2));
    // The row is back, with the 1 that the least tables give it.
    EXPECT_EQ(Service::Param()->GetParam("move_speed"), 1);
    EXPECT_EQ(StartAndGreet(), "new");
    EXPECT_THAT(TakeRequests(), SizeIs(1)) << "the stored tables are sound again";
}

TEST_F(MasterPipeline, ReleasesOfOtherVersionsDoNotStopTheStart) {
    Serve(Body(Archive(R"({"gameMaster": {"version_info": [["id"], [], [1]],
        "released_master": [["id", "app_version", "android_master_version"], [], [1, "1.1.0-beta", 7],
                            [2, "1.0.0", 3], [3, "2.0.0-rc.1", 9]]}})")),
          Body(Archive(GameDocument("released"))));
    // Of the three releases 1.0.0 is chosen, with master version 3. The two with a suffix are
    // passed over, though their numbers are higher, and the file's name takes its version from the
    // chosen release.
    EXPECT_EQ(StartAndGreet(), "released");
    EXPECT_EQ(Service::Player()->GameVersion(), 3);
    EXPECT_THAT(TakeRequests(), Contains("/glimmer/master/prd/1.0.0_and_game.json.encrypted.zip?t=1709640000"));
}

TEST_F(MasterPipeline, AnOldAppMustBeUpdated) {
    Serve(VersionMaster(1, 0, "999.0"), Body(Archive(GameDocument(""))));
    // A minimum that the app doesn't reach doesn't fail the start. It is told apart afterwards, by
    // asking the version service.
    ASSERT_EQ(Start(), StartResult::Ready);
    EXPECT_TRUE(Service::Version()->IsForceUpdateAppVersion());
}

TEST_F(MasterPipeline, AnEnvironmentNameCannotLeadElsewhere) {
    EXPECT_EQ(URL::VersionMasterPath("a/b?c"), "glimmer/master/a%2Fb%3Fc/version.json.encrypted.zip");
    // URL parsers treat %2E%2E as two dots, so encoding the dots once would still lead a folder
    // up. Here the percent sign is encoded too, and decoding once gives %2E%2E as plain text.
    EXPECT_EQ(URL::VersionMasterPath(".."), "glimmer/master/%252E%252E/version.json.encrypted.zip");

    URL::SetCloudFrontUrl("");
    SetRemoteConfig(R"({"app": {"masterEnv": "prd/../dev"}})");
    EXPECT_EQ(Start(), StartResult::DownloadFailed);
}

TEST_F(MasterPipeline, ARequestTimesOutAndARetryGivesUpAfterThree) {
    int failures = 0;
    const auto countFailure = [&] { ++failures; };
    // The path asked for is "/", which isn't the version file, so the empty version answer is
    // never called.
    Serve(nullptr, Body("", 503));
    RunToEnd(BaseAPIClient().PostWithRetry(URL::CloudFrontUrl(), {}, nullptr, countFailure));
    EXPECT_THAT(TakeRequests(), ElementsAre("/", "/", "/"));
    // The three attempts are reported as one failure, after the last of them.
    EXPECT_EQ(failures, 1);

    // The answer takes ten times as long as the client waits, so the request has to end in the
    // failure callback, and the success callback must not run.
    Serve(nullptr, [](httplib::Response& response) {
        std::this_thread::sleep_for(200ms);
        Body("late")(response);
    });
    RunToEnd(BaseAPIClient(20ms).Get(
        URL::CloudFrontUrl(), [](const std::string&) { FAIL(); }, countFailure));
    EXPECT_EQ(failures, 2);
}

}  // namespace
}  // namespace brisquel
