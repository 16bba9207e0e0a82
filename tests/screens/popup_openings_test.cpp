/*
 * Makes one test for each button of each table row. A row's function sets something opening, its
 * finder looks for the root under which the button lies, and `OpeningTap` taps twice: as soon as a
 * finger could hit the button, which must not click it, and again after the opening, which must.
 * The list of buttons in a row serves two ends: it says which tests to make, and it is the full
 * set that the open popup must offer. The tests are registered while the file's constants are
 * initialized, in the order of their definition, so `Table` has to stand above `IsRegistered`.
 */
#include <set>

#include <fmt/format.h>

#include "engine/core/broker.h"
#include "engine/ui/canvas.h"
#include "framework/kd_resource.h"
#include "framework/popup/common_popup.h"
#include "screens/opening_test.h"
#include "screens/outgame/common/panel_move_controller.h"
#include "screens/outgame/details/select_popup.h"
#include "screens/outgame/details/shield_popup.h"
#include "screens/outgame/ranking/ranking_popup.h"
#include "screens/outgame/rewards/clear_popup.h"
#include "screens/outgame/rewards/select_box_popup.h"
#include "screens/outgame/rewards/skin_popups.h"
#include "screens/outgame/settings/config_popups.h"
#include "screens/outgame/settings/consent_popups.h"
#include "screens/outgame/shell/home_messages.h"
#include "screens/race/hybrid/hybrid_in_game_view.h"
#include "screens/race/hybrid/hybrid_result_panel.h"
#include "screens/race/normal/clear_panel.h"
#include "screens/race/normal/game_over_panel.h"
#include "screens/race/normal/in_game_view.h"
#include "services/chara_service.h"

namespace brisquel {
namespace {

/// Every popup and panel that opens over a screen, each opened as the game opens it, in the normal mode's scene
/// "InGame" to begin with.
class PopupOpenings : public OpeningTest {
public:
    // Each opens its popup or panel, or sets in motion what opens it.
    static void Won(PopupOpenings& test) { test.Decide(InGameState::Win); }
    static void Lost(PopupOpenings& test) { test.Decide(InGameState::Lose); }
    /// The way that the review found: the clear panel's button, and the offer that follows it.
    static void SkinOffer(PopupOpenings& test) {
        // Goes in before the race is won. Without it, the same button of the clear panel leads
        // back to the home and no offer comes up.
        Service::Player()->AddToPlayerNormalSkinParamCount(100);
        test.Decide(InGameState::Win);
        // The next line dereferences the panel before `TapWhenOpen` starts to wait, so the panel
        // has to be in the scene by the end of these two seconds.
        test.RunSeconds(2);
        test.TapWhenOpen("NextBtn", &Scenes::FindFirst<ClearPanel>()->GetObject());
    }
    static void SelectBox(PopupOpenings&) {
        // Exactly one round's worth, so that `KeysRunOut` spends the last key with its last box.
        Service::Player()->SetKey(SelectBoxPopup::KeysPerRound);
        InGameView& view = *Scenes::FindFirst<InGameView>();
        view.Run(view.ShowSelectBoxPopup());
    }
    /// Its buttons come up when the last key is spent.
    static void KeysRunOut(PopupOpenings& test) {
        SelectBox(test);
        // No frame runs between the two lines, so the popup has to be in the scene as soon as
        // `SelectBox` returns.
        const Object& popup = Scenes::FindFirst<SelectBoxPopup>()->GetObject();
        // The index counts the buttons of that name afresh for each tap, so it relies on opened
        // boxes keeping theirs. If the first dropped out, index 1 would hit the third box.
        for (int box = 0; box < SelectBoxPopup::KeysPerRound; ++box) test.TapWhenOpen("BoxBtn", &popup, box);
    }
    static void SpecialSkin(PopupOpenings&) {
        const SkinDTO& skin = *Service::Skin()->GetGachaSkin(SkinType::Special);
        Service::Player()->AddCoin(skin.Coin);
        auto& popup = *KDPopupManager::I()->Create<SpecialSkinPopup>(Popup::SpecialSkinPopup);
        popup.Init(skin, [](const SkinDTO&) {});
        popup.Show();
    }
    static void Message(PopupOpenings&) {
        auto& popup = *KDPopupManager::I()->Create<CommonPopup>(Popup::Common);
        popup.Init("Title", "Message", "OK");
        popup.Show();
    }
    // For popups that need no `Init`. With the type as a template argument, each instance is a
    // plain function that fits the `open` pointer of a row.
    template <Popup Type>
    static void Plain(PopupOpenings&) {
        KDPopupManager::I()->Create<BasePopup>(Type)->Show();
    }
    static void ClearPopupUp(PopupOpenings&) {
        auto& popup = *Instantiate<ClearPopup>(KDResource::Path(ClearPopup::TemplatePath),
                                               {.parent = &KDPopupManager::I()->GetObject()});
        popup.Init({.Coin = 10});
        popup.Show();
    }
    static void CharaDetails(PopupOpenings& test) {
        test.OpenHome();
        KDPopupManager::I()->ShowSelectCharaPopup(*Service::Chara()->GetCurrentCharaDto());
    }
    static void Raids(PopupOpenings& test) {
        test.OpenHome();
        // `true` lets the search find a popup that is still switched off, as it may be until
        // `Show`.
        ShieldPopup& popup = *Scenes::FindFirst<ShieldPopup>(true);
        popup.SetCharaInfo({12, 0, 1, 2, 3});
        popup.Show();
    }
    static void Ranking(PopupOpenings& test) {
        test.OpenHome();
        KDPopupManager::I()->ShowRanking();
    }
    // Opens in two steps. The thumbnail lies in a popup that is itself still opening, so its tap
    // has to wait; the row then looks at the edit panel, not at the ranking.
    static void AvatarChoice(PopupOpenings& test) {
        Ranking(test);
        test.TapWhenOpen("PlayerThumbnailButton", Root<RankingPopup>());
    }
    static void HybridStart(PopupOpenings& test) { test.LoadHybridRace(); }
    static void HybridResult(PopupOpenings& test, HybridResultType result) {
        test.LoadHybridRace();
        test.TapWhenOpen("StartBtn", Root<HybridInGameView>());
        // Gives the race time to get going. The result is then published instead of raced for, so
        // both endings come at the same moment.
        test.RunSeconds(3);
        Broker::Publish(result);
    }
    static void HybridWon(PopupOpenings& test) { HybridResult(test, HybridResultType::Clear); }
    static void HybridLost(PopupOpenings& test) { HybridResult(test, HybridResultType::Lose); }
    static void HybridWonSimply(PopupOpenings& test) {
        // Set before the race loads. The row then expects "SimpleNextBtn" where an ordinary win
        // shows "BonusBtn" and "NextBtn".
        SetHybridParam("is_simple_result", 1);
        HybridWon(test);
    }

    // Each finds the root of what the row opens; null until it is there.
    template <class T>
    static Object* Root() {
        // Leaves out objects that are switched off, so a panel that is loaded but hidden counts as
        // not there yet, and the caller goes on waiting.
        const T* found = Scenes::FindFirst<T>();
        return found ? &found->GetObject() : nullptr;
    }
    // Looked up by name under the view. Taking the view itself as the root would count its other
    // buttons among those of the panel.
    static Object* StartPanel() {
        Object* view = Root<HybridInGameView>();
        return view ? view->Find("StartPanel") : nullptr;
    }
};

struct OpeningRow {
    /// The test's name, to which the button's is added.
    const char* name;
    // May return before anything shows; the test then asks `root` again in each frame.
    void (*open)(PopupOpenings&);
    Object* (*root)();
    /// Every button that it shows once it is open.
    std::vector<const char*> buttons;
};

using T = PopupOpenings;

// Names such as "CloseBtn" and "NextBtn" recur from row to row, so a button is sought only under
// its row's root. Rows may share a root and differ in its state, as the two of the select box do.
const OpeningRow Table[] = {
    {"ClearPanel", T::Won, T::Root<ClearPanel>, {"RewardBtn", "NextBtn"}},
    {"GameOverPanel", T::Lost, T::Root<GameOverPanel>, {"AddCoinBtn", "SkipLevelBtn", "NextBtn"}},
    {"SkinOffer", T::SkinOffer, T::Root<NormalSkinPopup>, {"GetBtn", "CloseBtn"}},
    {"SelectBox", T::SelectBox, T::Root<SelectBoxPopup>, {"BoxBtn"}},
    {"SelectBoxKeysRunOut", T::KeysRunOut, T::Root<SelectBoxPopup>, {"RetryKeyBtn", "CloseBtn"}},
    {"SpecialSkin", T::SpecialSkin, T::Root<SpecialSkinPopup>, {"GetCoinBtn", "CloseBtn"}},
    {"Message", T::Message, T::Root<CommonPopup>, {"YesBtn", "CloseBtn"}},
    {"Settings",
     T::Plain<Popup::ConfigPopup>,
     T::Root<ConfigPopup>,
     {"SoundBtn", "VibeBtn", "TermsOfUseBtn", "PrivacyPolicyBtn", "ContactUsBtn", "CloseBtn"}},
    {"HybridSettings",
     T::Plain<Popup::HybridConfigPopup>,
     T::Root<HybridConfigPopup>,
     {"SoundBtn", "VibeBtn", "TermsOfUseBtn", "PrivacyPolicyBtn", "CloseBtn"}},
    {"Consent", T::Plain<Popup::GDPRConfigPopup>, T::Root<GDPRConfigPopup>, {"LinkBtn", "ShareMyDataToggle", "YesBtn"}},
    {"Terms",
     T::Plain<Popup::ConfirmationOfTermsPopup>,
     T::Root<ConfirmationOfTermsPopup>,
     {"TermsOfUseBtn", "PrivacyPolicyUseBtn", "AgreeAllToggle"}},
    {"ClearPopup", T::ClearPopupUp, T::Root<ClearPopup>, {"RewardBtn", "NextBtn"}},
    {"CharaDetails", T::CharaDetails, T::Root<SelectPopup>, {"CloseBtn"}},
    {"Raids", T::Raids, T::Root<ShieldPopup>, {"CloseBtn"}},
    {"Ranking",
     T::Ranking,
     T::Root<RankingPopup>,
     {"CloseButton", "PlayerThumbnailButton", "PlayerNameInputField", "EditProfileButton", "LeagueInfoButton"}},
    {"RankingEditPanel", T::AvatarChoice, T::Root<PanelMoveController>, {"AvatarChoice"}},
    {"HybridStartPanel", T::HybridStart, T::StartPanel, {"RewardBtn", "StartBtn"}},
    {"HybridResultWon", T::HybridWon, T::Root<HybridResultPanel>, {"BonusBtn", "NextBtn"}},
    {"HybridResultLost", T::HybridLost, T::Root<HybridResultPanel>, {"LoseNextBtn"}},
    {"HybridSimpleResult", T::HybridWonSimply, T::Root<HybridResultPanel>, {"SimpleNextBtn"}},
};

/// How a button looks at a moment: where it is, and how opaque.
struct Look {
    Area area;
    float alpha = 1;

    // Opacities multiply from the button up to the top of the tree: a group at 0.5 within one at
    // 0.8 gives 0.4. A fade of any parent therefore changes the look, as does a slide or a change
    // of size through the area.
    explicit Look(const Button& button) : area(button.Rect().WorldArea()) {
        for (const Object* object = &button.GetObject(); object; object = object->Parent()) {
            if (const UiGroup* group = GetLive<UiGroup>(*object)) alpha *= group->Alpha();
        }
    }
    // Exact, without a tolerance, so the slightest move or fade counts as a change.
    bool operator==(const Look&) const = default;
};

/// A tap on the button the moment that a finger could hit it, while what holds it is still opening: nothing happens.
/// Once it has opened, a tap clicks the button.
class OpeningTap : public PopupOpenings {
public:
    OpeningTap(const OpeningRow& row, const char* button) : _row(row), _button(button) {}

    void TestBody() override {
        _row.open(*this);
        const auto [button, point] = FirstHittable();
        ASSERT_TRUE(button) << _button << " never came up";
        int clicks = 0;
        // Declared after `clicks`, which the callback holds by reference, and so destroyed before
        // it.
        const Owner listener;
        button->Clicked().Subscribe(listener, [&clicks] { ++clicks; });
        // Taken before the tap. If the button looks the same 1.5 seconds later, nothing was
        // opening, and the tap that did nothing proved nothing.
        const Look opening(*button);

        TapAt(point);
        RunFrames(1);
        // What the tap did may have taken the button away.
        ASSERT_EQ(clicks, 0) << "a tap while it opens";

        RunSeconds(1.5f);
        ASSERT_TRUE(button && button->IsLive()) << _button << " went away";
        EXPECT_NE(Look(*button), opening) << "it wasn't opening at the first tap";
        ExpectListsEveryButton();
        // Sought again, since the button may have moved away from the first point while it opened.
        const std::optional<Vec2> open = Pointer::FindPointOn(*button);
        ASSERT_TRUE(open);
        TapAt(*open);
        RunFrames(1);
        // The count is never reset, so a late click from the first tap would make it 2 and fail
        // here.
        EXPECT_EQ(clicks, 1) << "a tap once it is open";
    }

private:
    struct Hit {
        Ref<Button> button;
        Vec2 point;
    };

    /// The first of that name.
    Hit FirstHittable() {
        // Asks for the root in every frame, since it may appear only after a scene has loaded.
        // After 600 frames it gives up and returns an empty `Ref`, which the test body reports.
        for (int frame = 0; frame < 600; ++frame) {
            const Object* root = _row.root();
            const std::vector<Button*> buttons = root ? ButtonsNamed(_button, root) : std::vector<Button*>();
            if (!buttons.empty()) {
                // Doesn't ask `TakesTaps`, unlike `PointWhenOpen`: the moment sought is the one
                // when the button can be hit but must not act yet.
                if (const auto point = Pointer::FindPointOn(*buttons[0])) return {buttons[0], *point};
            }
            RunFrames(1);
        }
        return {};
    }

    /// So that a button added to it can't go without the rule.
    void ExpectListsEveryButton() const {
        const Object* root = _row.root();
        ASSERT_TRUE(root);
        std::set<std::string> shown;
        for (const Button* button : root->GetAllInChildren<Button>()) {
            // Counts only what a finger can use now; hidden, covered or disabled buttons needn't
            // be listed. Names go into a set, so several boxes called "BoxBtn" count once.
            if (button->TakesTaps() && Pointer::FindPointOn(*button)) shown.insert(button->GetObject().Name());
        }
        EXPECT_EQ(shown, std::set<std::string>(_row.buttons.begin(), _row.buttons.end()));
    }

    // A copy, since the test is made and run after the loop that registers it has ended.
    OpeningRow _row;
    const char* _button;
};

// One test for each button of each row, each in a game of its own.
const bool IsRegistered = [] {
    for (const OpeningRow& row : Table) {
        for (const char* button : row.buttons) {
            // GoogleTest takes the factory's return type as the fixture class, which must be the
            // same throughout a suite, hence `PopupOpenings*` and not `OpeningTap*`. Row and
            // button together form the name, such as "MessageYesBtn", so each pair must be unique.
            testing::RegisterTest("PopupOpenings", fmt::format("{}{}", row.name, button).c_str(), nullptr, nullptr,
                                  __FILE__, __LINE__,
                                  [row, button]() -> PopupOpenings* { return new OpeningTap(row, button); });
        }
    }
    return true;
}();

}  // namespace
}  // namespace brisquel
