/*
 * Builds the daily missions tab and registers sprites under the folder that MissionCell names.
 * Build lays a heading, the mission rows and a prize box into one scrolling list, and hands the
 * widgets they contain to a MissionDetailPanel on the list's content object. The view then
 * receives that panel, and the presenter is added last, once the view is wired. Mission texts,
 * counts and icons start empty here.
 */
#include "content/home/side_tabs.h"
#include "content/home/tab_parts.h"
#include "engine/core/resources.h"
#include "screens/outgame/mission/mission_detail_panel.h"
#include "screens/outgame/mission/mission_screen.h"
#include "services/mission_service.h"

namespace brisquel {

using namespace Palette;

struct MissionTabBlueprint {
    // Returns the time counter, not the title. The counter goes on the title's parent, the band
    // made by AddTabHeading, whose title stops 160 short of the right end and so leaves about the
    // width that the counter takes.
    static Text& AddHeading(Object& list) {
        Text& title = AddTabHeading(list);
        title.SetText("Daily Missions");
        return Ui::Counter(*title.GetObject().Parent(), "TimeLeft", "Icon/Clock",
                           RectDef::Docked(Anchor::Right, {-6, 0}, {156, 46}));
    }

    static MissionCell& AddRow(Object& list) {
        Object& row = Ui::Panel(list, "Mission", RectDef::Centered({TabWidth, 136}));
        MissionCell& cell = row.Add<MissionCell>();
        Object& tile = Ui::Plate(row, "Tile", RectDef::Docked(Anchor::Left, {14, 4}, Vec2(100)), Ice.Lighter(0.3f), 20)
                           .GetObject();
        cell._missionIcon = Ui::Icon(tile, "Icon", "", RectDef::Stretched(Insets::All(10)));
        cell._missionText = Ui::Label(row, "Text", "", RectDef::Docked(Anchor::Left, {132, 30}, {350, 48}),
                                      {.size = 28, .color = Navy, .align = Anchor::Left, .isOutlined = false});
        cell._progressBar = Ui::Bar(row, "Progress", RectDef::Docked(Anchor::Left, {132, -20}, {350, 40}));
        // The count is added to the parent of the object that Ui::Bar returns, after that object,
        // so it lies over the bar instead of being part of it.
        cell._progressText =
            Ui::Label(*cell._progressBar->GetObject().Parent(), "Count", "", RectDef::Stretched(), {.size = 26});
        cell._achievementIcon = Ui::Icon(row, "Mark", "", RectDef::At(Anchor::Right, {-56, 4}, Vec2(76)));
        return cell;
    }

    static void AddPrize(Object& list, MissionDetailPanel& panel) {
        Object& box = Ui::Panel(list, "Prize", RectDef::Centered({TabWidth, 308}), Blue);
        Ui::Rays(box, "Rays", RectDef::At(Anchor::TopLeft, {112, -96}, Vec2(200)));
        panel._coinTowerIcon =
            Ui::Icon(box, "CoinTower", "Shop/Coins3", RectDef::At(Anchor::TopLeft, {112, -88}, Vec2(144))).Rect();
        panel._coinTowerCountText = Ui::Label(box, "Amount", "", RectDef::At(Anchor::TopLeft, {112, -150}, {180, 48}),
                                              {.size = 38, .color = Gold});
        // The number is written out here while the rows follow MissionService::MissionCount, so a
        // change of that count needs a new caption.
        Ui::Label(box, "Caption", "Finish all three!", RectDef::Docked(Anchor::TopRight, {-24, -36}, {348, 52}),
                  {.size = 34});
        panel._missionProgress =
            Ui::Bar(box, "Progress", RectDef::Docked(Anchor::TopRight, {-24, -100}, {348, 44}), Gold);

        // Two buttons of this width with margins of 24 take 24 + 264 + 264 + 24 = 576 of the box's
        // 592, which leaves 16 between them.
        const Vec2 size(264, 96);
        panel._bonusBtn = Ui::PushButton(box, "BonusBtn", RectDef::Docked(Anchor::BottomLeft, {24, 26}, size),
                                         {.text = "Claim x1", .textSize = 34})
                              .GetObject()
                              .Add<MissionAchievementBtn>();
        panel._rewardBtn =
            Ui::VideoButton(box, "RewardBtn", RectDef::Docked(Anchor::BottomRight, {-24, 26}, size), "Claim x2", 34)
                .GetObject()
                .Add<MissionAchievementBtn>();
    }

    static BaseScreenPresenter& Build(Object& tab) {
        Object& list = AddTabScroll(tab).Content().GetObject();
        MissionDetailPanel& panel = list.Add<MissionDetailPanel>();
        panel._timerText = AddHeading(list);
        // Rows are added and stored in the same order, so _cellList[i] is the i-th row of the
        // list.
        for (int i = 0; i < MissionService::MissionCount; ++i) panel._cellList.emplace_back(AddRow(list));
        AddPrize(list, panel);
        tab.Add<MissionScreenView>()._missionDetailPanel = panel;
        return tab.Add<MissionScreenPresenter>();
    }
};

BaseScreenPresenter& AddMissionTab(Object& tabs) {
    return MissionTabBlueprint::Build(Ui::Node(tabs, "MissionPanel"));
}

void RegisterMissionSprites() {
    // The first entry spells out std::pair to give the braced list its element type; the others
    // rely on it.
    for (const auto& [name, icon] : {std::pair{"WinRaceCount", "Icon/Flag"},
                                     {"CollectionCardCount", "Icon/Cards"},
                                     {"KillEnemyCount", "Icon/Snowball"},
                                     {"WinRaceCharacter", "Icon/Shirt"},
                                     {"CollectionStoneCount", "Icon/Stone"},
                                     {"checked", "Icon/Check"},
                                     {"trophy", "Icon/Trophy"}}) {
        // An icon that isn't found is skipped, which leaves its name unregistered and avoids
        // dereferencing null.
        if (const Sprite* sprite = Sprite::Find(icon))
            Resources<Sprite>::Register(std::string(MissionCell::SpriteFolder) + name, *sprite);
    }
}

}  // namespace brisquel
