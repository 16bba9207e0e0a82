/*
 * Runs the packing tool on small sets of tables and checks its messages, the files it leaves and
 * what the game then reads from them. Each pack writes the case's tables to a scratch folder,
 * fills the gaps with the least that is valid, and puts its result into a folder under the game's
 * data folder. Where the game has to read that result, the address is set first and the game
 * restarted in an environment afterwards. The last test packs nothing itself.
 */
#include <fmt/format.h>

#include "data/api/url.h"
#include "engine/io/http_request.h"
#include "framework/constants.h"
#include "services/parameter_service.h"
#include "services/word_service.h"
#include "support/game_test.h"
#include "support/least_master.h"
#include "support/shell.h"

namespace brisquel {
namespace {

using Files = std::map<std::string, std::string>;

/// The least tuning that a race needs, without its line of column names.
std::string RequiredTuning() {
    const std::string file = LeastGameMasterFiles().at("parameter.csv");
    // Leaves the bare rows, so that a case can put them below its own under a single header.
    return file.substr(file.find('\n') + 1);
}

class Pack : public UnstartedGameTest {
protected:
    /// Packs the files, together with a least version master and the least that a race needs.
    static ShellResult PackTables(Files files) {
        // try_emplace never replaces a table that the case brings along, so these and the ones
        // below only fill gaps.
        files.try_emplace("version_info.csv", "id\n1");
        files.try_emplace("released_master.csv", "app_version,android_master_version\n1.0.0,1");
        for (const auto& [name, content] : LeastGameMasterFiles()) files.try_emplace(name, content);
        const ScratchFolder tables;
        for (const auto& [name, content] : files) {
            // A name such as testA/parameter.csv needs its folder before the file can be written.
            std::filesystem::create_directories((tables.Path() / name).parent_path());
            EXPECT_TRUE(ReplaceFile(tables.Path() / name, content));
        }
        // The tool is looked up relative to the package folder, so it has to be built before these
        // tests run.
        const std::filesystem::path tool = Folders::Package() / "../../bin/brisquel-pack";
        return RunShell(fmt::format("'{}' master {} {}", tool.native(), tables.Path().native(), Cdn().native()));
    }

    static std::filesystem::path Cdn() { return Folders::Data() / "cdn"; }
};

// The tables mix line endings, a comment, a blank line, a space before a number, and a quoted cell
// with a comma, doubled quotes and a line break. The testA overlay turns size from 2 into 3 and
// adds extra, while speed stays 1.5 from the base table. In stg, which gets no overlay here, size
// is 2 and the absent extra reads as 0.
TEST_F(Pack, TablesAndOverlaysReachTheGame) {
    ASSERT_TRUE(
        PackTables({{"parameter.csv", "keyword,number\r\n# a comment\n\nspeed, 1.5\nsize,2\n" + RequiredTuning()},
                    {"testA/parameter.csv", "keyword,number\nsize,3\nextra,4"},
                    {"word.csv", R"(keyword,text)"
                                 "\n"
                                 R"(hello,"雪, ""snow""\n😀")"}})
            .succeeded);
    URL::SetCloudFrontUrl(FileUrl(Cdn()));
    const auto numbers = [] {
        return std::array{Service::Param()->GetParam("speed"), Service::Param()->GetParam("size"),
                          Service::Param()->GetParam("extra")};
    };

    RestartIn("testA");
    EXPECT_THAT(numbers(), testing::ElementsAre(1.5f, 3, 4));
    RestartIn("stg");
    EXPECT_THAT(numbers(), testing::ElementsAre(1.5f, 2, 0));
    EXPECT_EQ(Service::Word()->GetWord("hello"), "雪, \"snow\"\n😀");
}

TEST_F(Pack, NamesTheFileAndLineOfAMistake) {
    const std::pair<Files, const char*> cases[] = {
        {{{"gates.csv", "id\n1"}}, "gates.csv:1: error: unknown table"},
        {{{"gate.csv", "# gates\nid,colour"}}, "gate.csv:2: error: unknown column 'colour'"},
        {{{"gate.csv", "id,number\n1,2\n2,many"}}, "gate.csv:3: error: bad cell 'many'"},
        {{{"gate.csv", "id,number\n1"}}, "gate.csv:2: error: 1 cells for 2 columns"},
        {{{"gate.csv", "id\n1\n\n1"}}, "gate.csv:4: error: repeated id"},
        {{{"word.csv", "keyword\na\na"}}, "word.csv:3: error: repeated keyword"},
        {{{"word.csv", "text\n\"open"}}, "word.csv:2: error: a quote is not closed"},
        {{{"testO/gate.csv", "id\n1\n1"}}, "testO/gate.csv:3: error: repeated id"},
        {{{"testZ/gate.csv", "id"}}, "testZ: error: unknown environment"},
        {{{"version_info.csv", "id"}}, "need rows"},
        {{{"parameter.csv", "keyword,number"}}, "parameter.csv: error: parameter: has no rows"},
        {{{"stage_content.csv", "id"}}, "stage_content.csv: error: stage_content: has no rows"},
        // Tables that can't make a race, by the file and, where there is one, the line.
        {{{"parameter.csv", "keyword,number\nrotate_speed,14"}},
         "parameter.csv: error: parameter move_speed: is missing"},
        {{{"testC/parameter.csv", "keyword,number\n\nmove_speed,0"}},
         "testC/parameter.csv:3: error: parameter move_speed: is 0"},
        {{{"testB/stage_content.csv", "stage_id,field_id,gimmick_id\n999,1,1"}},
         "testB/stage_content.csv:2: error: stage_content row 2: its stage_id names stage row 999, which doesn't exist "
         "(in testB)"},
    };
    for (const auto& [files, message] : cases) {
        const ShellResult result = PackTables(files);
        EXPECT_FALSE(result.succeeded);
        EXPECT_THAT(result.output, testing::HasSubstr(message));
    }
    // One check after the loop covers all the cases, since a folder written by any of them would
    // still be there.
    EXPECT_FALSE(std::filesystem::exists(Cdn()));
}

// Packs twice into the same folder. The first build releases 0.9.0 and 1.0.0, the second only the
// default 1.0.0, so the older version's file has to go, and so does the folder of an environment
// that the tool doesn't know. A file that isn't part of a build has to stay.
TEST_F(Pack, ServesNothingOfAnEarlierBuild) {
    ASSERT_TRUE(
        PackTables({{"released_master.csv", "app_version,android_master_version\n0.9.0,1\n1.0.0,2"}}).succeeded);
    const std::filesystem::path dropped = Cdn() / URL::GameMasterPath("prd", "0.9.0");
    const std::filesystem::path kept = Cdn() / URL::GameMasterPath("prd", "1.0.0");
    const std::filesystem::path droppedEnv = (Cdn() / URL::VersionMasterPath("testZ")).parent_path();
    const std::filesystem::path notes = Cdn() / "notes.txt";
    // Without this, the later check that the file is gone would also pass if it had never been
    // written.
    ASSERT_TRUE(std::filesystem::exists(dropped));
    std::filesystem::create_directories(droppedEnv);
    ASSERT_TRUE(ReplaceFile(droppedEnv / "game.json.encrypted.zip", "old") && ReplaceFile(notes, "ours"));

    ASSERT_TRUE(PackTables({}).succeeded);
    EXPECT_FALSE(std::filesystem::exists(dropped));
    EXPECT_FALSE(std::filesystem::exists(droppedEnv));
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_TRUE(std::filesystem::exists(notes));
}

// The switch is on in testB alone, so starting testB with another environment's tables, or another
// with testB's, would show.
TEST_F(Pack, EveryShippedEnvironmentStarts) {
    for (const std::string_view env : GlobalMasterEnv::All) {
        RestartIn(env);
        EXPECT_EQ(Service::HybridParam()->IsOn("is_user_level_system"), env == "testB") << env;
    }
}

}  // namespace
}  // namespace brisquel
