#include <fmt/format.h>

#include "engine/core/broker.h"
#include "screens/opening_test.h"
#include "services/player_service.h"

namespace brisquel {
namespace {

/// Every button that leads to another screen, each tapped twice in a row at one spot, as a double tap does. The second
/// tap lands on what the new screen has there, which must not act before the player can have seen it.
class ScreenChanges : public OpeningTest {
public:
    // Each brings up the screen with the first button.
    static void NormalHome(ScreenChanges&) {}
    static void SkinScreen(ScreenChanges& test) {
        test.TapWhenOpen("SkinBtn");
        test.RunSeconds(1);
    }
    static void ClearPanel(ScreenChanges& test) { test.Decide(InGameState::Win); }
    static void ClearPanelBeforeAnOffer(ScreenChanges& test) {
        Service::Player()->AddToPlayerNormalSkinParamCount(100);
        ClearPanel(test);
    }
    static void SkinOffer(ScreenChanges& test) {
        ClearPanelBeforeAnOffer(test);
        test.TapWhenOpen("NextBtn");
    }
    static void GameOverPanel(ScreenChanges& test) { test.Decide(InGameState::Lose); }
    static void HybridHome(ScreenChanges& test) {
        SetHybridParam("is_show_home_bottom_btn", 1);
        test.OpenHome();
    }
    static void VideoOverTheHybridHome(ScreenChanges& test) {
        HybridHome(test);
        test.SetVideos(VideoOutcome::Watch);
        test.TapWhenOpen("UpgradeTab");
        test.RunSeconds(1);
        test.TapWhenOpen("RewardBtn");
        test.RunSeconds(1);
    }
    static void SpecialOffer(ScreenChanges& test) {
        HybridHome(test);
        Scenes::Load(GlobalSceneName::SpecialOffer);
        test.RunSeconds(1);
    }
    static void HybridRace(ScreenChanges& test) {
        SetHybridParam("is_show_home_return_btn", 1);
        test.LoadHybridRace();
        test.TapWhenOpen("StartBtn");
    }
    static void HybridResult(ScreenChanges& test) {
        HybridRace(test);
        test.RunSeconds(3);
        Broker::Publish(HybridResultType::Clear);
    }
};

/// Where the second tap lands.
enum class Spot {
    /// Where the first did.
    First,
    /// On the button that the new screen shows, as a player who goes on tapping at once would.
    Target,
};

struct ScreenChange {
    /// The test's name, to which the time between the taps is added.
    const char* name;
    void (*arrive)(ScreenChanges&);
    /// What the first tap taps.
    const char* button;
    /// What the second lands on.
    const char* target;
    Spot spot = Spot::First;
    /// When a tap acts on the new screen, in seconds after the first: later where the change waits for an animation.
    float settled = 0.5f;
};

using T = ScreenChanges;

const ScreenChange Table[] = {
    {"SkinsToTheSkinScreen", T::NormalHome, "SkinBtn", "UnlockSkinBtn"},
    {"LeagueToTheHybridHome", T::NormalHome, "LeagueBtn", "ItemBtn"},
    {"SkinScreenBackToTheHome", T::SkinScreen, "BackBtn", "SettingBtn"},
    {"ClearPanelToTheHome", T::ClearPanel, "NextBtn", "StartBtn", Spot::Target},
    {"ClearPanelToTheSkinOffer", T::ClearPanelBeforeAnOffer, "NextBtn", "CloseBtn"},
    {"ClearPanelToTheSkinOffersVideo", T::ClearPanelBeforeAnOffer, "NextBtn", "GetBtn", Spot::Target},
    {"SkinOfferDeclinedToTheHome", T::SkinOffer, "CloseBtn", "StartBtn", Spot::Target, 0.6f},
    {"GameOverToTheHome", T::GameOverPanel, "NextBtn", "StartBtn", Spot::Target},
    {"ClassicToTheNormalHome", T::HybridHome, "ClassicBtn", "StartBtn", Spot::Target},
    {"CharaCardToTheUpgradeTab", T::HybridHome, "CharaBtn", "CardBtn"},
    {"ShopTabToItsCardPack", T::HybridHome, "ShopTab", "GetPackBtn", Spot::Target},
    {"SpecialOfferBackToTheHome", T::SpecialOffer, "CloseBtn", "StartBtn", Spot::Target},
    {"HybridRaceHomeReturnToTheHome", T::HybridRace, "HomeReturnBtn", "SettingBtn"},
    {"HybridResultToTheHome", T::HybridResult, "NextBtn", "StartBtn", Spot::Target},
    {"VideoClosedToTheHybridHome", T::VideoOverTheHybridHome, "CloseVideoBtn", "SettingBtn"},
};

/// The seconds between the two taps: a double tap's, up to its longest.
constexpr float Delays[] = {0.05f, 0.15f, 0.3f};

/// The first tap on the button, once it takes taps; the second, that long after, does nothing on the new screen. A tap
/// there once it has settled acts.
class SecondTap : public ScreenChanges {
public:
    SecondTap(const ScreenChange& row, float delay) : _row(row), _delay(delay) {}

    void TestBody() override {
        _row.arrive(*this);
        const std::optional<Vec2> first = PointWhenOpen(_row.button);
        ASSERT_TRUE(first);
        _first = dynamic_cast<Button*>(Pointer::TargetAt(*first));

        TapAt(*first);
        RunWatching(static_cast<int>(std::lround(_delay / frameSeconds)));
        TapAt(SecondSpot(*first));
        RunWatching(1);
        ASSERT_THAT(_acted, testing::IsEmpty()) << "a second tap after " << _delay << " s";

        RunWatching(static_cast<int>(std::lround((_row.settled - _delay) / frameSeconds)) - 1);
        const Vec2 second = SecondSpot(*first);
        const auto* target = dynamic_cast<Button*>(Pointer::TargetAt(second));
        ASSERT_TRUE(target) << "nothing lies there; " << Describe();
        EXPECT_EQ(target->GetObject().Name(), _row.target) << Describe();
        TapAt(second);
        RunWatching(1);
        EXPECT_THAT(_acted, testing::ElementsAre(_row.target)) << "a tap " << _row.settled << " s after the first";
    }

private:
    /// Runs the frames, and hears every button but the first, as soon as it is there.
    void RunWatching(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            for (Button* button : Scenes::FindAll<Button>(true)) {
                if (button == _first.Get() || IsAmong(_watched, *button)) continue;
                _watched.emplace_back(button);
                button->Clicked().Subscribe(_listener,
                                            [this, name = button->GetObject().Name()] { _acted.push_back(name); });
            }
        }
    }

    static bool IsAmong(const std::vector<Ref<Button>>& buttons, const Button& button) {
        return std::ranges::find(buttons, &button, &Ref<Button>::Get) != buttons.end();
    }

    /// The middle of the target, wherever the new screen has it now; the first spot while it has none.
    Vec2 SecondSpot(Vec2 first) const {
        if (_row.spot == Spot::First) return first;
        for (const Button* button : Scenes::FindAll<Button>()) {
            if (button->GetObject().Name() == _row.target) return button->Rect().WorldCenter();
        }
        return first;
    }

    static std::string Describe() {
        std::string all = "scene " + Scenes::NewestName() + ":";
        for (const Button* button : Scenes::FindAll<Button>()) {
            const Area area = button->Rect().WorldArea();
            all += fmt::format(" {}@({:.0f},{:.0f})-({:.0f},{:.0f})", button->GetObject().Name(), area.min.x,
                               area.min.y, area.max.x, area.max.y);
        }
        return all;
    }

    ScreenChange _row;
    float _delay;
    Ref<Button> _first;
    std::vector<Ref<Button>> _watched;
    const Owner _listener;
    std::vector<std::string> _acted;
};

const bool IsRegistered = [] {
    for (const ScreenChange& row : Table) {
        for (const float delay : Delays) {
            testing::RegisterTest(
                "ScreenChanges", fmt::format("{}After{}ms", row.name, std::lround(delay * 1000)).c_str(), nullptr,
                nullptr, __FILE__, __LINE__, [row, delay]() -> ScreenChanges* { return new SecondTap(row, delay); });
        }
    }
    return true;
}();

}  // namespace
}  // namespace brisquel
