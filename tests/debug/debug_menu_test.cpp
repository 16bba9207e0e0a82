/*
 * Plays the game with its debug menu through key presses and clicks, as a tester would. SetUp runs
 * the game from its loading scene into a race; Open then brings up a page of the menu, and Use
 * fills in and clicks one of its entries. Entries are named by their position on the page, so
 * adding or moving one in the menu changes the numbers that belong here.
 */
#include "debug/debug_list_view.h"
#include "debug/debug_service.h"
#include "engine/io/tagged_file.h"
#include "engine/ui/text_field.h"
#include "framework/constants.h"
#include "framework/kd_time_util.h"
#include "platform/ab_test_service.h"
#include "services/hybrid_stage_service.h"
#include "services/player_service.h"
#include "support/screen_test.h"

namespace brisquel {
namespace {

using DebugMenu::DebugItem;

/// The whole game from the scene "Loading" on, with the menu enabled.
class DebugMenuTest : public UnstartedGameTest {
protected:
    // The order is that of the number keys, since Open adds the page to '1': AdPage is 0 and opens
    // with 1, TimePage is 5 and opens with 6.
    enum Page { AdPage, CrashPage, RacePage, MasterPage, PlayerPage, TimePage };

    void SetUp() override {
        frameSeconds = 0.05f;
        DebugService::SetMenuEnabled(true);
        RegisterContent();
        Scenes::Load(GlobalSceneName::Loading);
        AwaitStart();
    }

    // The switch belongs to no object of this test, so it would stay on for the tests that follow.
    void TearDown() override { DebugService::SetMenuEnabled(false); }

    void AwaitStart() {
        // At least two frames run before the scene is looked at. After a choice that restarts the
        // game, the old race may still be the active scene, and the wait would end before the
        // restart had begun. The limit of 10000 frames makes a start that hangs fail at the
        // assertion below.
        for (int frame = 0; frame < 10000 && (frame < 2 || Scenes::ActiveName() != GlobalSceneName::InGame); ++frame)
            RunFrames(1);
        RunFrames(2);
        ASSERT_EQ(Scenes::ActiveName(), GlobalSceneName::InGame);
    }

    void Press(int key) {
        Input::Push({.type = InputEvent::Type::KeyDown, .key = Key{key}});
        Input::Push({.type = InputEvent::Type::KeyUp, .key = Key{key}});
        RunFrames(1);
    }

    std::vector<DebugItem*> Open(Page page) {
        Press(' ');
        Press('1' + page);
        return Scenes::FindAll<DebugItem>();
    }

    // The number matters for entries with a text field and is ignored for the rest. The button
    // must exist on the entry, as it is used without a check.
    void Use(const DebugItem& entry, const char* button = "ItemBtn", const char* number = "3") {
        if (TextField* field = entry.GetObject().GetInChildren<TextField>()) field->SetText(number);
        entry.GetObject().Find(button)->Get<Button>()->Clicked().Emit();
        RunFrames(2);
    }

    void Enter(std::string_view scene) {
        // InGame is the one scene that turns the hybrid game off; Home and HybridInGame both force
        // it.
        Service::ABTest()->SetForceHybrid(scene != GlobalSceneName::InGame);
        Service::HybridStage()->SetStage();
        ASSERT_TRUE(Scenes::Load(scene));
        RunSeconds(0.5f);
    }

    void UseEveryEntryIn(std::string_view scene) {
        // The master page is left out because its entries restart the game; the next test covers
        // them.
        for (const Page page : {AdPage, CrashPage, RacePage, PlayerPage, TimePage}) {
            // The entries are counted once, but the page is opened anew for each of them, because
            // using one may close the page or change the scene.
            for (std::size_t i = 0, count = Open(page).size(); i < count; ++i) {
                // Each entry of the race page gets a newly loaded scene. On the other pages the
                // scene is loaded again if the entry before has led out of it.
                if (page == RacePage || Scenes::ActiveName() != scene) Enter(scene);
                Use(*Open(page).at(i));
                RunSeconds(1);
            }
        }
        // Proof that the clicks reached the entries: this event comes from using the crash page.
        EXPECT_THAT(TakeEvents("app"), testing::Contains("TestCrashReport"));
    }
};

TEST_F(DebugMenuTest, EveryEntryCanBeUsedInEveryScene) {
    for (const char* scene : {GlobalSceneName::InGame, GlobalSceneName::Home, GlobalSceneName::HybridInGame})
        UseEveryEntryIn(scene);
}

TEST_F(DebugMenuTest, AChosenEnvironmentRebootsIntoItsTablesTwiceInARow) {
    // The second choice is made in the game that the first one restarted, so nothing left over
    // from the first may get in its way.
    for (const auto& [entry, env] : {std::pair{3, "testA"}, {19, "prd"}}) {
        Use(*Open(MasterPage).at(entry));
        AwaitStart();
        EXPECT_EQ(Service::Player()->MasterEnv(), env);
        EXPECT_EQ(Service::ABTest()->IsAutoNextStage(), entry == 3);
        EXPECT_FALSE(DebugService::IsForceUpdateMaster());
    }
}

TEST_F(DebugMenuTest, AChosenEnvironmentIsReportedAsItselfAndNothingIsAskedOfTheRemoteOnes) {
    const auto reported = [](std::string_view sdk, std::string_view prefix) {
        std::vector<std::string> events = TakeEvents(sdk);
        std::erase_if(events, [&](const std::string& event) { return !event.starts_with(prefix); });
        return events;
    };
    // The two remote sources name prd and testB, neither of which is the environment chosen below,
    // so a value taken from them would show in the reports.
    SetRemoteConfig(R"({"app": {"masterEnv": "prd"}, "analytics": {"masterEnv": "testB"}, "variant": "a_ctrl"})");
    // Drops what the start has reported so far, so that the lists below hold the reports of the
    // restarted game alone.
    TakeEvents();
    TakeEvents("app");
    Use(*Open(MasterPage).at(3));
    AwaitStart();
    EXPECT_EQ(Service::Player()->MasterEnv(), "testA");
    EXPECT_THAT(reported("analytics", "CustomDimension"), testing::ElementsAre("CustomDimension01=testA"));
    EXPECT_THAT(reported("app", "target_master"), testing::ElementsAre("target_master=testA"));
}

TEST_F(DebugMenuTest, EachPressMovesTheClockOnByOneUnitWhileTheMenuIsEnabled) {
    const auto press = [&](int unit, const char* button) {
        Use(*Open(TimePage).at(2));
        // Entry 2 has replaced the page with the list of units, so the entries must be looked up
        // again.
        Use(*Scenes::FindAll<DebugItem>().at(unit), button);
        return KDTimeUtil::GetTimeStr(KDTimeUtil::GetNow());
    };
    AdvanceClock(std::chrono::days(26));
    // The clock stands at 31 March. One month back would be 31 February, so the day is held to the
    // month's last, the 29th in a leap year. A day more then gives 1 March.
    EXPECT_EQ(press(1, "MinusBtn"), "2024-2-29 12:00:00");
    EXPECT_EQ(press(2, "PlusBtn"), "2024-3-1 12:00:00");
    DebugService::SetMenuEnabled(false);
    // With the menu off the offset no longer counts, and the clock shows its own date again.
    EXPECT_EQ(KDTimeUtil::GetTimeStr(KDTimeUtil::GetNow()), "2024-3-31 12:00:00");
}

TEST_F(DebugMenuTest, AStoredOffsetBeyondTheCalendarHoldsTheClockAtItsFarthest) {
    // Adding either offset to the present as it stands would overflow. The clock stops about 8030
    // years from 2024 on either side instead.
    for (const auto& [offset, shown, button] :
         {std::tuple{INT64_MAX, "10054-3-5 11:59:59", "PlusBtn"}, {INT64_MIN, "-6006-3-6 12:00:01", "MinusBtn"}}) {
        TaggedFile saveData = TaggedFile::SaveData();
        saveData.Set(DebugService::IsManualDateTimeKey, true);
        saveData.Set(DebugService::ManualDiffTimeKey, offset);
        DebugService::SetMenuEnabled(true);
        EXPECT_EQ(KDTimeUtil::GetTimeStr(KDTimeUtil::GetNow()), shown);

        // A further step outwards from the limit must leave the time where it is, neither wrapping
        // round nor jumping back.
        Use(*Open(TimePage).at(2));
        Use(*Scenes::FindAll<DebugItem>().at(0), button);
        EXPECT_EQ(KDTimeUtil::GetTimeStr(KDTimeUtil::GetNow()), shown);
    }
}

TEST_F(DebugMenuTest, AStageNumberStaysAboveZeroAndTypingOpensNoPage) {
    Use(*Open(PlayerPage).at(10), "ItemBtn", "-3");
    EXPECT_EQ(Service::Player()->CurrentStageNum(), 1);
    Scenes::FindFirst<TextField>()->Focus();
    Press('1');
    // Had the key reached the menu, 1 would have opened the ad page, and its entries would be
    // found here.
    EXPECT_EQ(Scenes::FindFirst<DebugItem>(), nullptr);
}

TEST_F(DebugMenuTest, TheAdSwitchPutsBackAtOnceTheBannersThatTheScreenHadUp) {
    TakeEvents("ads");
    for (const bool areHidden : {true, false}) {
        Use(*Open(AdPage).at(3));
        EXPECT_EQ(DebugService::IsDebugRemoveAdMode(), areHidden);
        // Exactly one banner event may come from each press, within the two frames that Use runs,
        // so the banner doesn't wait for a change of scene.
        EXPECT_THAT(TakeEvents("ads"), testing::ElementsAre(areHidden ? "Banner:Hide" : "Banner:Show"));
    }
}

}  // namespace
}  // namespace brisquel
