/*
 * Drives the ranking popup through the popup manager: a rank move, run to its end or cancelled, an
 * edit of the profile, and the edit panel opened while the popup still settles. One more test
 * shows the shield popup's report. The tests start from the manager's `Initialize`, and mostly
 * wait out the opening in `OpenRanking`.
 */
#include "debug/debug_service.h"
#include "framework/popup/kd_popup_manager.h"
#include "screens/hybrid_home_test.h"
#include "screens/outgame/common/panel_move_controller.h"
#include "screens/outgame/details/shield_popup.h"
#include "screens/outgame/ranking/ranking_cells.h"

namespace brisquel {
namespace {

class RankingTest : public HybridHomeTest {
protected:
    void OpenRanking() {
        // Twice, as after a reboot.
        Popups().Initialize();
        // Rows left over from the first call would show in the count of 41 that the rank move test
        // checks.
        Popups().Initialize();
        Popups().ShowRanking();
        RunSeconds(0.5f);
    }

    // The switch is static and would carry over into the next test. This runs even when an
    // assertion has failed.
    void TearDown() override { DebugService::SetMenuEnabled(false); }

    static KDPopupManager& Popups() { return *KDPopupManager::I(); }
};

TEST_F(RankingTest, ARankMoveLeavesEveryRowInOrder) {
    OpenRanking();
    const auto& own = *Scenes::FindFirst<RankingScrollPlayerCell>();
    const int rankBefore = own.Rank();
    Popups().Run(Popups().PlayRankMove(20));
    // Tapped while the move is under way, and must do nothing: the popup is still up two seconds
    // later.
    Tap("CloseButton");
    RunSeconds(2);

    EXPECT_TRUE(Popups().IsActiveRanking());
    EXPECT_EQ(own.Cost(), 20);
    EXPECT_LT(own.Rank(), rankBefore);
    const auto rows = Scenes::FindAll<RankingScrollCellBase>();
    ASSERT_EQ(rows.size(), 41U);
    // Each row against the one above it: ranks go up by exactly one, costs may be equal but never
    // rise.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->Rank(), rows[i - 1]->Rank() + 1);
        EXPECT_LE(rows[i]->Cost(), rows[i - 1]->Cost());
    }
}

TEST_F(RankingTest, AMoveThatIsCutShortLeavesThePopupClosable) {
    OpenRanking();
    // Cancelled before any further frame, so the lock on closing has to be lifted by the
    // cancelling itself.
    Popups().Run(Popups().PlayRankMove(20)).Cancel();
    Tap("CloseButton");
    EXPECT_FALSE(Popups().IsActiveRanking());
}

TEST_F(RankingTest, TypingAPIntoTheNameKeepsTheStars) {
    DebugService::SetMenuEnabled(true);
    Player().PlusStar(30);
    Player().SetPlayerName("Pi");
    OpenRanking();
    Tap("PlayerNameInputField");
    // A key press comes with the text, as from a keyboard. With the debug menu on, it must leave
    // the 30 stars alone.
    Input::Push({.type = InputEvent::Type::KeyDown, .key = Key{'p'}});
    Input::Push({.type = InputEvent::Type::Text, .text = "p"});
    // The index starts at zero: this is the third choice, whose id is 3.
    Tap("AvatarChoice", 2);
    Tap("EditProfileOkButton");
    EXPECT_EQ(Player().Star(), 30);
    EXPECT_EQ(Player().Name(), "Pip");
    EXPECT_EQ(Player().AvatarId(), 3);
}

// Opening the popup slides the edit panel out, hidden or not; a tap on the avatar, as soon as the popup takes one, must
// not be undone by that slide.
TEST_F(RankingTest, TheEditPanelOpensAtOnceAfterThePopup) {
    // Not through `OpenRanking`, whose half second would give the slide time to finish.
    Popups().Initialize();
    Popups().ShowRanking();
    while (!Buttons("PlayerThumbnailButton").at(0)->TakesTaps()) RunFrames(1);
    Tap("PlayerThumbnailButton");
    RunSeconds(1);
    EXPECT_TRUE(Scenes::FindFirst<PanelMoveController>(true)->GetObject().IsActiveInHierarchy());
}

TEST_F(RankingTest, TheShieldPopupReportsTheRaidsThatItHasRowsFor) {
    Popups().Initialize();
    ShieldPopup& popup = *Scenes::FindFirst<ShieldPopup>(true);
    popup.SetCharaInfo({12, 0, 1, 2, 3});
    popup.Show();
    EXPECT_TRUE(Shows("12") && Shows("Attacked and stolen.") && Shows("Defenced by Shield!"));
}

}  // namespace
}  // namespace brisquel
