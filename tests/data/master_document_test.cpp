#include "data/api/master_document.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/api/scramble.h"
#include "data/game_master_model.h"
#include "data/version_master_model.h"

namespace brisquel {
namespace {

std::string Document(std::string_view tables) {
    return fmt::format(R"({{"gameMaster": {{{}}}}})", tables);
}

bool Load(MasterModel& model, std::string_view tables) {
    return model.CacheFromJson(MasterDocument::Parse(Document(tables), model.Declarations()).value());
}

/// A game master that has already what a race needs, which a document may then leave out.
void GiveRaceTables(GameMasterModel& model) {
    model.Parameter.Assign(std::vector<ParameterDTO>(1));
    model.Stage.Assign(std::vector<StageDTO>(1));
    model.StageContent.Assign(std::vector<StageContentDTO>(1));
}

TEST(MasterDocument, ScramblesUtf16CodeUnits) {
    EXPECT_EQ(Scramble("{é雪😀", 0x5D), "&\u00B4\u96B7\U0002825D");
    EXPECT_EQ(Scramble("&\u00B4\u96B7\U0002825D", 0x5D), "{é雪😀");
    EXPECT_EQ(Scramble("cut \xE9\x9B", 0x5D), std::nullopt);
    // A mask with its eighth bit set changes the length of some sequences.
    EXPECT_EQ(Scramble("{é😀", 0xA5), "\u00DEL\U000362A5");
    EXPECT_EQ(Scramble("\u00DEL\U000362A5", 0xA5), "{é😀");

    for (const std::uint8_t mask : {0x00, 0x5D, 0x7F, 0x80, 0xFF}) {
        std::string text = "{\"gameMaster\": \u00FF\u07FF\uFFFD\U0010FFFF}";
        ASSERT_TRUE(ScrambleInPlace(text, mask) && ScrambleInPlace(text, mask));
        EXPECT_EQ(text, "{\"gameMaster\": \u00FF\u07FF\uFFFD\U0010FFFF}") << int{mask};
        text = "ok \xC0\x80";
        EXPECT_FALSE(ScrambleInPlace(text, mask));
    }
}

TEST(MasterDocument, ConvertsCellsByTheirColumn) {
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
        const auto load = [&, cell = cell](const char* table, const char* column) {
            return Load(model, fmt::format(R"("{}": [["{}"], [], [{}]])", table, column, cell));
        };
        EXPECT_EQ(load("box_coin", "coin") ? std::optional(model.BoxCoin.Value()->Coin) : std::nullopt, integer);
        EXPECT_EQ(load("parameter", "number") ? std::optional(model.Parameter.Value()->Number) : std::nullopt, real);
        EXPECT_EQ(load("word", "text") ? std::optional(model.Word.Value()->Text) : std::nullopt, text);
    }
}

TEST(MasterDocument, FindsColumnsByNameAndKeepsTablesThatItLacks) {
    GameMasterModel model;
    GiveRaceTables(model);
    ASSERT_TRUE(Load(
        model,
        R"("word": [["extra", "text"], "unread", [{}, "a"]], "gate": [["number"], [], [3]], "bg": [["id"], [], [4]])"));
    const WordDTO& word = *model.Word.Value();
    EXPECT_EQ(std::tie(word.Id, word.Keyword, word.Text), std::tuple(1, "0", "a"));

    ASSERT_TRUE(Load(model, R"("gate": "no array", "bg": [["id"], []], "unknown": [])"));
    EXPECT_EQ(model.Word.Count(), 1);
    EXPECT_EQ(model.Gate.Count(), 1);
    EXPECT_EQ(model.Bg.Count(), 0);
}

TEST(MasterDocument, OneBadRowChangesNoTable) {
    GameMasterModel model;
    GiveRaceTables(model);
    for (const char* row : {"[1]", R"([1, "x"])", "5"}) {
        EXPECT_FALSE(Load(
            model, fmt::format(R"("word": [["id"], [], [1]], "gacha": [["id", "type_count_weight"], [], {}])", row)));
        EXPECT_EQ(model.Word.Count(), 0);
    }
}

/// The most memory that `work` takes beyond what the process holds already; nothing when the work fails. It runs in a
/// process of its own, whose high-water mark is its own.
std::optional<std::size_t> PeakBytesOf(const std::function<bool()>& work) {
    std::array<int, 2> pipe;
    EXPECT_EQ(::pipe(pipe.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
        const auto resident = [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
        };
        const std::size_t before = resident();
        const std::optional<std::size_t> growth = work() ? std::optional(resident() - before) : std::nullopt;
        std::ignore = write(pipe[1], &growth, sizeof growth);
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
    while (unknown.size() < std::size_t{12} << 20)
        unknown += R"(, [1, "a note that nothing reads", [{"deeper": [0]}]])";
    std::string extraColumn = R"("word": [["keyword", "text", "note"], [])";
    for (int row = 0; row < 1000; ++row) extraColumn += fmt::format(R"(, ["hello", "snow", "{:4096}"])", "");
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
    constexpr std::string_view tuning = R"("parameter": [["keyword", "number"], [], ["move_speed", 7]])";
    constexpr std::string_view stages = R"("stage": [["id"], [], [1]])";
    constexpr std::string_view sections = R"("stage_content": [["id"], [], [1]])";
    const auto join = [](auto... tables) {
        return fmt::format("{}", fmt::join(std::vector<std::string_view>{tables...}, ", "));
    };
    for (const std::string& tables :
         {join(""), join(stages, sections), join(tuning, sections), join(tuning, stages),
          join(R"("parameter": [["keyword", "number"], []])", stages, sections),
          join(tuning, R"("stage": [["id"], []])", sections), join(tuning, stages, R"("stage_content": [])")}) {
        GameMasterModel model;
        EXPECT_FALSE(Load(model, tables)) << tables;
    }
    GameMasterModel model;
    EXPECT_TRUE(Load(model, join(tuning, stages, sections)));
    // Once they are there, a document may leave them out, but not empty them.
    EXPECT_TRUE(Load(model, R"("word": [["text"], [], ["kept"]])"));
    EXPECT_FALSE(Load(model, R"("parameter": [["keyword", "number"], []])"));
    EXPECT_FALSE(Load(model, R"("stage_content": [["id"], []])"));
    EXPECT_EQ(model.Parameter.Count(), 1);
    EXPECT_EQ(model.StageContent.Count(), 1);
}

TEST(MasterDocument, AVersionMasterNeedsRowsAndAReadableMinimum) {
    const auto accepts = [](std::string_view minimumRow, std::string_view releaseRow) {
        VersionMasterModel model;
        return Load(
            model, fmt::format(
                       R"("version_info": [["min_version_android"], []{}], "released_master": [["app_version"], []{}])",
                       minimumRow, releaseRow));
    };
    EXPECT_TRUE(accepts(R"(,["1.2.0"])", R"(,["1.0"])"));
    EXPECT_TRUE(accepts(R"(,["null"])", R"(,["'0.0.0'"])"));
    EXPECT_TRUE(accepts(R"(,["1.2.0"])", R"(,["1.1.0-beta"],["1.0"],["../1"],[""])"));
    EXPECT_FALSE(accepts("", R"(,["1.0"])"));
    EXPECT_FALSE(accepts(R"(,["1.2.0"])", ""));
    EXPECT_FALSE(accepts(R"(,["1.x.0"])", R"(,["1.0"])"));
}

}  // namespace
}  // namespace brisquel
