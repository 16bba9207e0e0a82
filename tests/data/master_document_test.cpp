/*
 * Checks the way of master data from JSON text into a model's tables. Document wraps the tables in
 * the outer object, and Load parses that against the model's declarations and hands the result to
 * CacheFromJson, which takes the document as a whole or refuses it. A game master is refused
 * unless a race can be made from it, so the tests of single cells, columns and rows first load the
 * least tables and then lay a small document over them. The other tests cover the scrambling of
 * the text, the memory that a large document costs, the reasons given for a refusal and the
 * version master's own conditions.
 */
#include "data/api/master_document.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/api/scramble.h"
#include "data/game_master_model.h"
#include "data/version_master_model.h"
#include "support/least_master.h"

namespace brisquel {
namespace {

// In a format string a doubled brace prints one brace, so the seven closing ones are the end of
// the placeholder and three braces of output. The tables "a": [] give {"gameMaster": {"a": []}}.
// Callers pass the members separated by commas, without braces around them.
std::string Document(std::string_view tables) {
    return fmt::format(R"({{"gameMaster": {{{}}}}})", tables);
}

// The parsed document is unwrapped with value(), so false means that the model refused what the
// document says, not that the text couldn't be parsed.
bool Load(MasterModel& model, std::string_view tables) {
    return model.CacheFromJson(MasterDocument::Parse(Document(tables), model.Declarations()).value());
}

/// A game master that has already what a race needs, which a document may then leave out.
void GiveRaceTables(GameMasterModel& model) {
    // A failed ASSERT_TRUE leaves this helper but not the test that called it, which then goes on
    // with a model that lacks its tables.
    ASSERT_TRUE(Load(model, LeastGameMasterTables()));
}

// The mask is applied to the low byte of each UTF-16 code unit. With 0x5D, "{" (0x7B) becomes "&"
// (0x26) and U+96EA becomes U+96B7. U+1F600 is the pair D83D DE00, which becomes D860 DE5D, and
// that pair is U+2825D. The high byte stays as it is, so a surrogate remains a surrogate of its
// kind and the result can be written as UTF-8 again.
TEST(MasterDocument, ScramblesUtf16CodeUnits) {
    EXPECT_EQ(Scramble("{é雪😀", 0x5D), "&\u00B4\u96B7\U0002825D");
    EXPECT_EQ(Scramble("&\u00B4\u96B7\U0002825D", 0x5D), "{é雪😀");
    // The text ends inside a three-byte sequence, so its last character can't be formed, and the
    // whole text is refused instead of being cut.
    EXPECT_EQ(Scramble("cut \xE9\x9B", 0x5D), std::nullopt);
    // A mask with its eighth bit set changes the length of some sequences.
    EXPECT_EQ(Scramble("{é😀", 0xA5), "\u00DEL\U000362A5");
    // XOR with the same mask undoes itself, so scrambling and unscrambling are one function. Here
    // "{" had grown from one byte to two and "é" had shrunk from two to one, and both come back.
    EXPECT_EQ(Scramble("\u00DEL\U000362A5", 0xA5), "{é😀");

    // The masks include none of the bits, the eighth alone and all eight. U+07FF and U+10FFFF are
    // the last code points that take two and four bytes. With 0x80 each ASCII character needs a
    // second byte, so working in place must cope with a text that grows.
    for (const std::uint8_t mask : {0x00, 0x5D, 0x7F, 0x80, 0xFF}) {
        std::string text = "{\"gameMaster\": \u00FF\u07FF\uFFFD\U0010FFFF}";
        // The operands of && run from left to right, so the second call gets the scrambled text
        // and must restore it.
        ASSERT_TRUE(ScrambleInPlace(text, mask) && ScrambleInPlace(text, mask));
        EXPECT_EQ(text, "{\"gameMaster\": \u00FF\u07FF\uFFFD\U0010FFFF}") << int{mask};
        // C0 80 is an overlong form of the zero character, which UTF-8 forbids. It must be refused
        // under each mask, even under 0x00, which would change nothing.
        text = "ok \xC0\x80";
        EXPECT_FALSE(ScrambleInPlace(text, mask));
    }
}

// Puts the same cell into an integer, a real and a text column in turn, because the column's type
// decides whether a cell is accepted and what it turns into.
TEST(MasterDocument, ConvertsCellsByTheirColumn) {
    // An empty optional means that the load is refused. For integers, 2.5 gives 2 and -3.5 gives
    // -4, which rules out both cutting off the fraction and rounding halves away from zero. Text
    // counts as a number if it reads as one of the column's kind: "1.5" suits a real but not an
    // integer. 2147483648 is one more than an int holds, and 1e300 is beyond a float, yet both are
    // fine as text. A null gives zero or an empty text.
    const struct {
        const char* cell;
        std::optional<int> integer;
        std::optional<float> real;
        std::optional<std::string> text;
    } cases[] = {
        {"7", 7, 7, "7"},
        {"2.5", 2, 2.5f, "2.5"},
        {"-3.5", -4, -3.5f, "-3.5"},
        {R"("12")", 12, 12, "12"},
        {R"("1.5")", {}, 1.5f, "1.5"},
        {"true", 1, 1, "True"},
        {"null", 0, 0, ""},
        {R"("nan")", {}, {}, "nan"},
        {"2147483648", {}, 2147483648.0f, "2147483648"},
        {"18446744073709551615", {}, 0x1p64f, "1.8446744073709552e+19"},
        {"1e300", {}, {}, "1e+300"},
        {"[1]", {}, {}, {}},
    };
    for (const auto& [cell, integer, real, text] : cases) {
        SCOPED_TRACE(cell);
        GameMasterModel model;
        GiveRaceTables(model);
        // A table is an array of the column names, a second element and then one array for each
        // row. The cell 7 becomes "box_coin": [["coin"], [], [7]].
        const auto load = [&, cell = cell](const char* table, const char* column) {
            return Load(model, fmt::format(R"("{}": [["{}"], [], [{}]])", table, column, cell));
        };
        // The row is read after a successful load alone, since a refused one leaves nothing of
        // this cell to compare.
        EXPECT_EQ(load("box_coin", "coin") ? std::optional(model.BoxCoin.Value()->Coin) : std::nullopt, integer);
        EXPECT_EQ(
            load("hybrid_parameter", "number") ? std::optional(model.HybridParameter.Value()->Number) : std::nullopt,
            real);
        EXPECT_EQ(load("word", "text") ? std::optional(model.Word.Value()->Text) : std::nullopt, text);
    }
}

TEST(MasterDocument, FindsColumnsByNameAndKeepsTablesThatItLacks) {
    GameMasterModel model;
    GiveRaceTables(model);
    // The column "extra" is unknown to the table, so even an object in it does no harm, and "a" is
    // still matched to "text" by its position among the names. The second element of a table isn't
    // read, so it may be a string.
    ASSERT_TRUE(Load(
        model,
        R"("word": [["extra", "text"], "unread", [{}, "a"]], "gate": [["number"], [], [3]], "box_coin": [["id"], [], [4]])"));
    // The row gives neither an id nor a keyword. The expected 1 and "0" show that a column left
    // out isn't treated like a null cell, which would give 0 and an empty text.
    const WordDTO& word = *model.Word.Value();
    EXPECT_EQ(std::tie(word.Id, word.Keyword, word.Text), std::tuple(1, "0", "a"));

    // A table that isn't an array counts as left out, so the gate row stays, as does the word row,
    // whose table isn't named at all. A table with columns but no rows is a real table, and it
    // empties box_coin.
    ASSERT_TRUE(Load(model, R"("gate": "no array", "box_coin": [["id"], []], "unknown": [])"));
    EXPECT_EQ(model.Word.Count(), 1);
    EXPECT_EQ(model.Gate.Count(), 1);
    EXPECT_EQ(model.BoxCoin.Count(), 0);
}

TEST(MasterDocument, OneBadRowChangesNoTable) {
    GameMasterModel model;
    GiveRaceTables(model);
    // The rows are one that is shorter than its columns, one with a text that is no integer, and
    // one that isn't an array.
    for (const char* row : {"[1]", R"([1, "x"])", "5"}) {
        EXPECT_FALSE(Load(
            model, fmt::format(R"("word": [["id"], [], [1]], "gacha": [["id", "type_count_weight"], [], {}])", row)));
        // The word table comes first in the document and is sound, so a model that filled its
        // tables while still reading later ones would show 1 here.
        EXPECT_EQ(model.Word.Count(), 0);
    }
}

/// The most memory that `work` takes beyond what the process holds already; nothing when the work fails. It runs in a
/// process of its own, whose high-water mark is its own.
std::optional<std::size_t> PeakBytesOf(const std::function<bool()>& work) {
    std::array<int, 2> pipe;
    // The leading colons are needed because the local array hides the function of the same name.
    EXPECT_EQ(::pipe(pipe.data()), 0);
    // The child works on a copy of the parent's memory. `work` can therefore use captured
    // references as usual, but what it changes is lost to the parent, and its result has to come
    // back through the pipe.
    const pid_t child = fork();
    if (child == 0) {
        // Linux gives ru_maxrss in units of 1024 bytes. It is a high-water mark that never falls,
        // so the later reading can't be less than the first and the subtraction can't wrap.
        const auto resident = [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
        };
        const std::size_t before = resident();
        const std::optional<std::size_t> growth = work() ? std::optional(resident() - before) : std::nullopt;
        // The optional travels as raw bytes, which works because it is trivially copyable and both
        // ends are the same program. It is small enough for the pipe to take before the parent
        // reads.
        std::ignore = write(pipe[1], &growth, sizeof growth);
        // An ordinary exit would run the exit handlers in the child and could print output a
        // second time that the parent had buffered before the fork. A return would go on with the
        // rest of the tests in two processes.
        _exit(0);
    }
    std::optional<std::size_t> growth;
    EXPECT_EQ(read(pipe[0], &growth, sizeof growth), static_cast<ssize_t>(sizeof growth));
    waitpid(child, nullptr, 0);
    close(pipe[0]);
    close(pipe[1]);
    return growth;
}

TEST(MasterDocument, ReadsALargeDocumentInLittleMoreThanItsOwnBytes) {
    std::string unknown = R"("notes": [["id", "note"], [])";
    // Builds 12 MiB of a table that the model doesn't have, with nested values that must be
    // skipped without being kept.
    while (unknown.size() < std::size_t{12} << 20)
        unknown += R"(, [1, "a note that nothing reads", [{"deeper": [0]}]])";
    // Here the table is known but its column "note" isn't. Padding an empty text to 4096
    // characters makes about 4 MB of cells to pass over in 1000 rows.
    std::string extraColumn = R"("word": [["keyword", "text", "note"], [])";
    for (int row = 0; row < 1000; ++row) extraColumn += fmt::format(R"(, ["hello", "snow", "{:4096}"])", "");
    // Scrambled before the measurement, so that the work measured includes unscrambling in place.
    // The document is ASCII and the mask leaves the eighth bit alone, so the length stays the
    // same.
    std::string text = Scramble(Document(unknown + "], " + extraColumn + "]"), 0x5D).value();

    GameMasterModel model;
    GiveRaceTables(model);
    const std::optional<std::size_t> peak = PeakBytesOf([&] {
        return ScrambleInPlace(text, 0x5D) &&
               model.CacheFromJson(MasterDocument::Parse(text, model.Declarations()).value()) &&
               model.Word.Count() == 1000 && model.Word.Value()->Text == "snow";
    });
    ASSERT_TRUE(peak);
    // A copy of the text would cost as much as it, and a tree of its values many times more.
    EXPECT_LT(*peak, text.size());
}

TEST(MasterDocument, AGameMasterNeedsWhatARaceNeeds) {
    // A new model has no tables to fall back on, so a document without any is refused.
    EXPECT_FALSE(Load(*std::make_unique<GameMasterModel>(), ""));
    GameMasterModel model;
    ASSERT_TRUE(Load(model, LeastGameMasterTables()));
    // Once they are there, a document may leave them out, but not empty them.
    EXPECT_TRUE(Load(model, R"("word": [["text"], [], ["kept"]])"));
    EXPECT_FALSE(Load(model, R"("parameter": [["keyword", "number"], []])"));
    EXPECT_FALSE(Load(model, R"("stage_content": [["id"], []])"));
    // The least tables have one parameter row for each required number, so an equal count shows
    // that the refused empty table didn't replace them.
    EXPECT_EQ(model.Parameter.Count(),
              std::ranges::count(GameMasterCheck::NeededNumbers(), true, &NeededNumber::isRequired));
    EXPECT_EQ(model.StageContent.Count(), 1);
}

// Each case leaves the least tables short of a race, and is refused, naming what it lacks.
TEST(MasterDocument, ARefusedGameMasterNamesWhatARaceWouldLack) {
    // A problem is a table, a row id, a keyword and a reason. The id is 0 where the problem lies
    // with the table or a keyword instead of one row, and the reason need only be a part of the
    // description. A table given here replaces the whole table of that name, while the others come
    // from the least tables. So a second stage row lacks sections because the stored stage_content
    // has none for it.
    const struct {
        std::string tables;
        MasterProblem problem;
    } cases[] = {
        {R"("parameter": [["keyword", "number"], [], ["rotate_speed", 14]])",
         {"parameter", 0, "move_speed", "is missing"}},
        // Each end of a range with its own reason.
        {R"("parameter": [["keyword", "number"], [], ["move_speed", 0], ["rotate_speed", 14]])",
         {"parameter", 0, "move_speed",
          "is 0, outside 1 to 50: the player's running speed: below it the player stands"}},
        {R"("parameter": [["keyword", "number"], [], ["move_speed", 60], ["rotate_speed", 14]])",
         {"parameter", 0, "move_speed", "is 60, outside 1 to 50: the player's running speed: above it a race is over"}},
        {R"("parameter": [["keyword", "number"], [], ["move_speed", 3e38], ["rotate_speed", 14]])",
         {"parameter", 0, "move_speed", "outside 1 to 50"}},
        {R"("parameter": [["keyword", "number"], [], ["snow_ball_default_scale", 9999]])",
         {"parameter", 0, "snow_ball_default_scale", "is 9999, outside 0 to 3: the size of an empty snowball: above"}},
        {R"("parameter": [["keyword", "number"], [], ["snow_ball_default_scale", -1]])",
         {"parameter", 0, "snow_ball_default_scale", "is -1, outside 0 to 3: the size of an empty snowball: it can't"}},
        {R"("upgrade_item": [["id", "power"], [], [3, 30], [4, 0]])",
         {"upgrade_item", 4, "",
          "its power is 0, where it must be at least 1: the snow that the hybrid player can "
          "carry: below it nothing gets built"}},
        {R"("stage_content": [["id", "stage_id", "field_id", "gimmick_id"], [], [1, 999, 1, 1]])",
         {"stage_content", 1, "", "its stage_id names stage row 999, which doesn't exist"}},
        {R"("stage_content": [["id", "stage_id", "field_id", "gimmick_id"], [], [1, 1, 1, 1], [2, 2, 1, 1]])",
         {"stage_content", 2, "", "stage row 2"}},
        {R"("stage": [["id", "bg_id", "goal_gimmick_id"], [], [1, 1, 1], [2, 1, 1]])",
         {"stage", 2, "", "has no sections in stage_content"}},
        {R"("stage_order": [["id", "stage_id"], [], [1, 7]])", {"stage_order", 1, "", "stage row 7"}},
        {R"("stage": [["id", "bg_id", "goal_gimmick_id", "npc_id_list"], [], [1, 2, 3, "0,4"]])",
         {"stage", 1, "", "bg row 2"}},
        {R"("stage": [["id", "bg_id", "goal_gimmick_id", "npc_id_list"], [], [1, 1, 3, "0"]])",
         {"stage", 1, "", "goal_gimmick row 3"}},
        {R"("stage": [["id", "bg_id", "goal_gimmick_id", "npc_id_list"], [], [1, 1, 1, "0,4"]])",
         {"stage", 1, "", "npc row 4"}},
        {R"("stage": [["id", "bg_id", "goal_gimmick_id", "npc_id_list"], [], [1, 1, 1, "../{0}<"]])",
         {"stage", 1, "", "doesn't give the player (0) one lane"}},
        {R"("stage_content": [["id", "stage_id", "field_id", "gimmick_id", "after_gimmick_id", "gate_list"], [],
             [1, 1, 2, 1, 0, "0"]])",
         {"stage_content", 1, "", "field row 2"}},
        {R"("normal_stage_content": [["id", "stage_id", "field_id", "gimmick_id", "after_gimmick_id"], [],
             [5, 1, 1, 1, 6]])",
         {"normal_stage_content", 5, "", "after_gimmick row 6"}},
        {R"("normal_stage_content": [["id", "stage_id", "field_id", "gimmick_id", "gate_list", "animal_id_list"], [],
             [5, 1, 1, 1, "0", "0,8"]])",
         {"normal_stage_content", 5, "", "animal row 8"}},
        {R"("hybrid_stage": [["id"], []])", {"hybrid_stage", 0, "", "has no rows"}},
        {R"("hybrid_stage": [["id", "stage_type", "content_id", "bg_id"], [], [1, "Live", 1, 1]])",
         {"hybrid_stage", 1, "", "its course 1 has no sections"}},
        {R"("hybrid_stage": [["id", "stage_type", "content_id", "bg_id"], [], [1, "Sprint", 1, 1]])",
         {"hybrid_stage", 1, "", "is no stage type"}},
        {R"("hybrid_stage": [["id", "stage_type", "content_id", "bg_id", "npc_id_list"], [], [1, "Normal", 1, 1, "0,3"]])",
         {"hybrid_stage", 1, "", "hybrid_npc row 3"}},
        {R"("hybrid_random_stage": [["id", "stage_type"], [], [1, "Boss"]])",
         {"hybrid_random_stage", 1, "", "no course that may be drawn"}},
        {R"("hybrid_npc": [["id", "chara_id", "item_id"], [], [1, 1, 1]])", {"hybrid_npc", 1, "", "character row 1"}},
        {R"("hybrid_parameter": [["keyword", "number"], [], ["live_goal_gimmick_id", 4]])",
         {"hybrid_parameter", 0, "live_goal_gimmick_id", "hybrid_goal_gimmick row 4"}},
    };
    for (const auto& [tables, expected] : cases) {
        SCOPED_TRACE(tables);
        GameMasterModel model;
        ASSERT_TRUE(Load(model, LeastGameMasterTables()));
        const auto document = MasterDocument::Parse(Document(tables), model.Declarations()).value();
        const std::vector<MasterProblem> problems = model.ProblemsWith(document);
        // The place must match exactly, but any of the problems will do, because one case can
        // cause several. The cases for snow_ball_default_scale, for instance, leave out move_speed
        // as well, which is a problem of its own.
        const auto isExpected = [&](const MasterProblem& found) {
            return std::tie(found.table, found.rowId, found.keyword) ==
                       std::tie(expected.table, expected.rowId, expected.keyword) &&
                   found.Describe().find(expected.reason) != std::string::npos;
        };
        EXPECT_TRUE(std::ranges::any_of(problems, isExpected))
            << (problems.empty() ? "no problem" : "first: " + problems.front().Describe());
        // Refused as a whole: nothing of the document is taken.
        EXPECT_FALSE(model.CacheFromJson(document));
        // An empty document leaves each table to the model, so this checks the stored tables
        // themselves: they still make a race after the refusal. Some cases bring two stage rows,
        // which would show in the count below.
        EXPECT_TRUE(model.ProblemsWith(MasterDocument{}).empty());
        EXPECT_EQ(model.Stage.Count(), 1);
    }
}

TEST(MasterDocument, AVersionMasterNeedsRowsAndAReadableMinimum) {
    // The rows are put straight after the second element of the table, so each needs a comma in
    // front, and an empty argument makes a table without rows.
    const auto accepts = [](std::string_view minimumRow, std::string_view releaseRow) {
        VersionMasterModel model;
        return Load(
            model, fmt::format(
                       R"("version_info": [["min_version_android"], []{}], "released_master": [["app_version"], []{}])",
                       minimumRow, releaseRow));
    };
    EXPECT_TRUE(accepts(R"(,["1.2.0"])", R"(,["1.0"])"));
    EXPECT_TRUE(accepts(R"(,["null"])", R"(,["'0.0.0'"])"));
    // Releases with a suffix, with odd characters or with no text don't spoil the version master.
    // The last case below shows that the minimum is held to more, as "1.x.0" is refused.
    EXPECT_TRUE(accepts(R"(,["1.2.0"])", R"(,["1.1.0-beta"],["1.0"],["../1"],[""])"));
    EXPECT_FALSE(accepts("", R"(,["1.0"])"));
    EXPECT_FALSE(accepts(R"(,["1.2.0"])", ""));
    EXPECT_FALSE(accepts(R"(,["1.x.0"])", R"(,["1.0"])"));
}

}  // namespace
}  // namespace brisquel
