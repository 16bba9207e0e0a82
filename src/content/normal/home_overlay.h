#pragma once

namespace brisquel {

class HomePanel;
class HomeRewardBtn;
class Object;

struct HomePanelBlueprint {
    /// The overlay goes on `canvas`, and what it leaves behind for the race on `hud`.
    static HomePanel& Build(Object& canvas, Object& hud);

private:
    static void AddHeader(HomePanel& panel);
    static void AddButtons(HomePanel& panel);
    static HomeRewardBtn& AddBoostButton(Object& parent);
    static void AddRaceParts(HomePanel& panel, Object& hud);
};

}  // namespace brisquel
