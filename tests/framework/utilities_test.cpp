/*
 * Pins down edge cases of the framework helpers: dates and terms, versions, table values, texts,
 * sequences, button handlers and saved flags. The fixture's clock starts at 2024-3-5 12:00:00, and
 * expected times are derived from that moment. Malformed input is expected to give an empty or
 * fallback result rather than an error.
 */
#include <climits>

#include "framework/easy_save_utility.h"
#include "framework/kd_app_version.h"
#include "framework/kd_text_util.h"
#include "framework/kd_time_util.h"
#include "framework/kd_util.h"
#include "framework/linq_ext.h"
#include "framework/ui_extensions.h"
#include "services/hybrid_stage_types.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Utilities : public UnstartedGameTest {};

// Takes only dates known to be readable, since value() throws when there is no result.
std::int64_t At(std::string_view date) {
    return KDTimeUtil::ConvertStringToDate(date).value();
}

TEST_F(Utilities, TheGameClockCountsLocalWallTime) {
    // The wall time is counted as if it were UTC: 1'704'067'200 for midnight plus 9 * 3600 gives
    // this number.
    EXPECT_EQ(At("2024-1-1 9:00:00"), 1'704'099'600);
    EXPECT_EQ(KDTimeUtil::GetTimeStr(KDTimeUtil::GetNow()), "2024-3-5 12:00:00");
    EXPECT_EQ(KDTimeUtil::GetTimeStrWithoutSeconds(At("2040-3-5 7:04:09")), "03/05 07:04");
    // 86340 seconds are exactly 23 hours and 59 minutes, yet the text says one day, so it runs a
    // minute ahead of plain division.
    EXPECT_EQ(KDTimeUtil::GetTimeStrWithJapnanese(86340), "1日0時間0分");

    // Noon plus 15:59 is 3:59 on the 6th. The game's day changes at 4:00, so it is still Tuesday
    // and the next date is only a minute away.
    AdvanceClock(15h + 59min);
    EXPECT_EQ(KDUtil::GetNextDate(), At("2024-3-6 4:00:00"));
    EXPECT_EQ(KDTimeUtil::GetNowWeek(), std::chrono::Tuesday);
    // At exactly 4:00 the new day has begun, so the next change is that of the 7th.
    AdvanceClock(1min);
    EXPECT_EQ(KDUtil::GetNextDate(), At("2024-3-7 4:00:00"));

    // The argument is a server time in seconds. 0.9 is cut to 0, and the wall time shown for it
    // lies nine hours ahead of UTC.
    KDTimeUtil::InitDiffTimeFromServer(0.9);
    EXPECT_EQ(KDTimeUtil::GetTimeStr(KDTimeUtil::GetNow()), "1970-1-1 9:00:00");
    // The difference is set through static functions, so it is put back for the tests that follow.
    KDTimeUtil::SetDiffTimeFromServer(0);
}

TEST_F(Utilities, ATermIncludesBothItsEnds) {
    // "none" leaves that end of the term open.
    EXPECT_TRUE(KDTimeUtil::IsDurgingTerm("none", "none"));
    EXPECT_TRUE(KDTimeUtil::IsDurgingTerm("2024-3-5 12:00:00", "2024-3-5 12:00:00"));
    EXPECT_FALSE(KDTimeUtil::IsDurgingTerm("2024-3-5 12:00:01", "none"));
    EXPECT_FALSE(KDTimeUtil::IsDurgingTerm("none", "2024-3-5 11:59:59"));
    // A start that can't be read, such as 30 February, closes the term; it is not treated like
    // "none".
    for (const char* unreadable : {"2024-2-30 0:00:00", "2024-3-5", "2024-3-5 1:00:00 pm", ""}) {
        EXPECT_FALSE(KDTimeUtil::IsDurgingTerm(unreadable, "none")) << unreadable;
    }
}

TEST_F(Utilities, ATableDateIsReadOnlyInItsOneForm) {
    // Month, day and hour may have one digit or two, while a time such as 7:4:9 is refused.
    EXPECT_EQ(At("2024-03-05 07:04:09"), At("2024-3-5 7:04:09"));
    // Each would be a moment that has passed, were it read.
    for (const char* malformed : {"2024-3-5 7:4:9", " 2024-3-5 7:04:09", "2024-+3-5 7:04:09", "2024-3-5  7:04:09",
                                  "2024-3-5 7:04: 09", "2024-3-5 7:04:09 ", "2024-3-5 007:04:09", "0024-3-5 7:04:9"}) {
        EXPECT_EQ(KDTimeUtil::ParseMasterDateTime(malformed), std::nullopt) << malformed;
        EXPECT_FALSE(KDTimeUtil::IsDurgingTerm(malformed, "none")) << malformed;
    }
}

TEST_F(Utilities, ComparesVersionsByTheirFirstThreeNumbers) {
    // Target version, app version, and whether the app is recent enough. Parts compare as numbers,
    // so 1.2.10 is above 1.2.9, a missing part counts as 0, and a fourth is ignored. Targets
    // without a dot, such as null and 22, hold nothing back.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.10", "1.2.9", false}, {"1.3", "1.3.0", true}, {"1.2.0", "1.1", false}, {"1.2.0.9", "1.2.0.5", true},
        {"1.9.9", "2", true},       {"null", "0.1", true},  {"", "0.1", true},       {"22", "0.1", true}};
    for (const auto& [target, app, isRecentEnough] : cases) {
        EXPECT_EQ(KDUtil::IsUnlockTargetAppVer(target, app), isRecentEnough) << target << " for " << app;
    }
}

TEST_F(Utilities, ReadsListsNumbersAndNamesFromTables) {
    // Entries that are no number, are empty or don't fit an int become 1 and keep their place in
    // the list.
    EXPECT_THAT(KDUtil::ParseIdList("3,x,,-5,99999999999"), ElementsAre(3, 1, 1, -5, 1));
    EXPECT_EQ(KDUtil::CommaToArray("4"), std::vector{4});
    // Here one bad entry makes the whole list fail, unlike in ParseIdList.
    EXPECT_EQ(KDUtil::CommaToArray("4,x"), std::nullopt);
    // Rounds toward zero, stops at the largest int and turns NaN into 0.
    EXPECT_THAT((std::array{TruncateToInt(-0.5), TruncateToInt(1e30), TruncateToInt(NAN)}), ElementsAre(0, INT_MAX, 0));
    // Only the number of a declared value is accepted; neither an unknown number nor a name is.
    EXPECT_EQ(EnumExt::TryParse<HybridStageType>("2"), HybridStageType::Boss);
    EXPECT_EQ(EnumExt::TryParse<HybridStageType>("7"), std::nullopt);
    EXPECT_EQ(EnumExt::TryParse<HybridStageType>("boss"), std::nullopt);
    EXPECT_EQ(KDUtil::GetRGBHexFromColor(KDUtil::GetColorFromCode("#0C56FF")), "0C56FF");
    // A code with five digits instead of six gives a colour with zero alpha.
    EXPECT_EQ(KDUtil::GetColorFromCode("#0C56F").a, 0);
}

TEST_F(Utilities, MakesTexts) {
    EXPECT_EQ(KDUtil::ConvertSecondToTimeString(125), "02:05");
    // A half goes up here; rounding halves to even would give 12.
    EXPECT_EQ(KDUtil::FormatWholeNumber(12.5f), "13");
    EXPECT_EQ(KDUtil::GetArrangeTermStr("2024-3-5 7:04:09"), "2024/3/5 7:04");
    // The address already has a question mark, so the time is joined with an ampersand. It is the
    // fixture's noon, counted as above.
    EXPECT_EQ(KDUtil::GetTimeStampUrl("a?b"), "a?b&t=1709640000");
    // 32 hex digits without hyphens, where the thirteenth is the version digit 4.
    EXPECT_THAT(KDUtil::GenerateUUIDv4(), testing::MatchesRegex("[0-9a-f]{12}4[0-9a-f]{19}"));
}

TEST_F(Utilities, WorksOnSequences) {
    EXPECT_EQ(LinqExt::RandomAt(std::vector<int>()), 0);
    EXPECT_EQ(LinqExt::RandomAt(std::vector<std::string>()), nullptr);
    EXPECT_THAT(LinqExt::Chunks(std::vector{1, 2, 3}, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
    // Duplicates are dropped and the order of first appearance is kept.
    EXPECT_THAT(KDUtil::GetUnionList<int>({{2, 1}, {1, 3}}), ElementsAre(2, 1, 3));

    Object& parent = Object::Create("Parent");
    Object& own = parent.AddChild("Own");
    Object& first = parent.AddChild("First", {2, 0, 0});
    // First and AsNear both lie 2 away from Own, so the earlier child has to win the tie. The flag
    // below decides whether Own itself may be the answer.
    parent.AddChild("AsNear", {0, 2, 0});
    EXPECT_EQ(KDUtil::GetNearObject(parent, own, false), &first);
    EXPECT_EQ(KDUtil::GetNearObject(parent, own, true), &own);
}

TEST_F(Utilities, AButtonKeepsOnlyItsLastHandler) {
    Button& button = Object::Create("Button").Add<Button>();
    std::string heard;
    ButtonExtension::OnClick(button, button, [&] { heard += "first"; });
    ButtonExtension::OnClick(button, button, [&] { heard += "last"; });
    button.Clicked().Emit();
    EXPECT_EQ(heard, "last");
}

TEST_F(Utilities, ASavedFlagKeepsItsFirstDefault) {
    EXPECT_TRUE(EasySaveUtility::Get("flag", true));
    // The first Get stored true, so the different default given here no longer matters.
    EXPECT_TRUE(EasySaveUtility::Get("flag", false));
}

}  // namespace
}  // namespace brisquel
