/*
 * Builds the three panels shown around the goal of a race: the victory banner, the
 * blocked-by-a-shield notice and the reward gauge with its pop-up. Build stores them in the
 * InGameManager. They share AddHiddenPanel, which leaves a panel inactive and deaf to the pointer,
 * so something else has to activate it. Each then gets its component and its canvas group before
 * its pictures are added.
 */
#include "content/hybrid/goal_panels.h"

#include "content/home/ui_effect_templates.h"
#include "content/kit/ui_kit.h"
#include "content/kit/ui_motion.h"
#include "course/in_game_manager.h"
#include "screens/race/goal_panels/defence_shield_panel.h"
#include "screens/race/goal_panels/goal_reward_panel.h"
#include "screens/race/goal_panels/victory_panel.h"

namespace brisquel {
namespace {

using namespace Palette;

const Vec2 GaugeSize{440, 40};

// The object is already inactive when the caller adds components and children to it, so nothing of
// a half-built panel is seen.
UiGroup& AddHiddenPanel(Object& canvas, std::string name) {
    UiGroup& group = Ui::Group(canvas, std::move(name));
    group.SetTakesPointer(false);
    group.GetObject().SetActive(false);
    return group;
}

}  // namespace

void GoalPanelsBlueprint::Build(Object& canvas, InGameManager& race) {
    // The order matters where panels overlap: the reward panel is added last and lies over the
    // other two.
    race._victoryPanel = AddVictory(canvas);
    race._defenceShieldPanel = AddShield(canvas);
    race._goalRewardPanel = AddReward(canvas);
}

VictoryPanel& GoalPanelsBlueprint::AddVictory(Object& canvas) {
    UiGroup& group = AddHiddenPanel(canvas, "VictoryPanel");
    auto& panel = group.GetObject().Add<VictoryPanel>();
    panel._canvasGroup = group;
    // The banner has no size of its own; it is a point 300 above the centre that its parts are
    // placed around. Handing it over as _completeText means that moving or scaling it carries the
    // rays, the crown and the ribbon along.
    Object& banner = Ui::Node(group.GetObject(), "Banner", RectDef::Centered({}, {0, 300}));
    panel._completeText = banner;
    Ui::Rays(banner, "Rays", RectDef::Centered(Vec2(560)), Gold.WithAlpha(0.75f));
    Ui::Icon(banner, "Crown", "Icon/Crown", RectDef::Centered(Vec2(130), {0, 104}));
    Ui::Ribbon(banner, "VICTORY!", {});
    return panel;
}

DefenceShieldPanel& GoalPanelsBlueprint::AddShield(Object& canvas) {
    UiGroup& group = AddHiddenPanel(canvas, "DefenceShieldPanel");
    Object& root = group.GetObject();
    auto& panel = root.Add<DefenceShieldPanel>();
    panel._canvasGroup = group;
    Ui::Rays(root, "Rays", RectDef::Centered(Vec2(640), {0, 190}), Ice.WithAlpha(0.85f));
    Ui::Pulse(Ui::Icon(root, "Shield", "Icon/Shield", RectDef::Centered(Vec2(280), {0, 190})).GetObject());
    Ui::Notice(root, "BLOCKED!", "Your rival had a shield", Red);
    return panel;
}

GoalRewardPanel& GoalPanelsBlueprint::AddReward(Object& canvas) {
    UiGroup& group = AddHiddenPanel(canvas, "GoalRewardPanel");
    auto& panel = group.GetObject().Add<GoalRewardPanel>();
    panel._canvasGroup = group;
    AddGauge(panel);
    AddPopUp(panel);
    return panel;
}

void GoalPanelsBlueprint::AddGauge(GoalRewardPanel& panel) {
    const RectDef place = RectDef::Docked(Anchor::Top, {0, -190}, {592, 144});
    Object& board = Ui::Panel(panel.GetObject(), "Board", place, Blue, 32);
    Object& band = Ui::Panel(board, "Ribbon", RectDef::At(Anchor::Top, {}, {380, 64}), Red, 20);
    Ui::Label(band, "Title", "Smash the garden!", RectDef::Stretched({16, 16, 2, 10}), {.size = 34});
    // The shift of 14 balances what hangs over the ends. Measured from the board's centre, the
    // rival's frame reaches -220 + 14 - 26 - 42 = -274 and the coins 220 + 14 + 42 = 276, inside
    // the board's 296 on either side.
    Object& gauge = Ui::Node(board, "Gauge", RectDef::Centered(GaugeSize, {14, -10}));
    panel._gage = Ui::Bar(gauge, "Bar", RectDef::Stretched(), Amber);
    Object& frame = Ui::Plate(gauge, "Rival", RectDef::At(Anchor::Left, {-26, 0}, Vec2(84)), White, 22).GetObject();
    panel._avatarIcon = Ui::Icon(frame, "Picture", "Icon/Stone", RectDef::Stretched(Insets::All(4)));
    float share = 0;
    // The list must already have its entries, since the loop fills them in place through the
    // reference and adds none. The icons stand at quarters of the gauge, at 110, 220 and 330 of
    // its 440, and the right end belongs to the coins.
    for (Ref<Image>& icon : panel._rewardIconList) {
        share += 0.25f;
        icon = Ui::Icon(gauge, "Reward", "", RectDef::At({share, 0.5f}, {}, Vec2(68)));
    }
    panel._coinIcon = Ui::Icon(gauge, "Coins", "Icon/Coin", RectDef::At(Anchor::Right, {}, Vec2(84)));
}

void GoalPanelsBlueprint::AddPopUp(GoalRewardPanel& panel) {
    Object& spot = Ui::Node(panel.GetObject(), "PopUp", RectDef::Centered({}, {0, -150}));
    // The flash is added before the picture, so it bursts from behind it.
    panel._flashParticle = AddFlash(spot, RectDef::Centered({}));
    panel._gettingItemImage = Ui::Icon(spot, "Picture", "", RectDef::Centered(Vec2(190)));
    // As a child of the picture, the caption follows its movement, scale and visibility.
    panel._gettingItemText = Ui::Label(panel._gettingItemImage->GetObject(), "Caption", "",
                                       RectDef::At(Anchor::Bottom, {0, -36}, {480, 72}), {.size = 56, .color = Gold});
}

}  // namespace brisquel
