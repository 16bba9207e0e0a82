/*
 * Assembles the home scene: a showcase course in falling snow, and over it a canvas with four
 * tabs, a header and a footer. Build makes the 3D part first, then the canvases, and lastly the
 * shell object, whose MainScreenView is given the pieces it works with. Each tab is a pair of
 * panel and background. Registration covers the templates and sprites of the home screen as well,
 * and hands over Build as a function for the scene's name.
 */
#include "content/scenes/home_scene.h"

#include "content/home/gacha_blueprint.h"
#include "content/home/home_frame.h"
#include "content/home/home_tab.h"
#include "content/home/matching_blueprint.h"
#include "content/home/side_tabs.h"
#include "content/home/ui_effect_templates.h"
#include "content/kit/ui_kit.h"
#include "content/racer/race_rig.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "framework/constants.h"
#include "screens/outgame/common/image_scroll.h"
#include "screens/outgame/shell/base_screen.h"
#include "screens/outgame/shell/footer_btn.h"
#include "screens/outgame/shell/main_screen_header.h"
#include "screens/outgame/shell/main_screen_presenter.h"
#include "screens/outgame/shell/main_screen_view.h"

namespace brisquel {
namespace {

using namespace Palette;

Object& AddSnowfall(Object& scene) {
    Object& snow = scene.AddChild("Snowfall", {-3, 22, -8});
    // Turned 90 degrees about x, the emitter's +z points down. At a speed of 2.6 for 8 seconds a
    // flake falls at most 20.8, from a box centred at height 22. Flakes begin and end at size 0,
    // so none pops in or out.
    snow.SetEulerAngles({90, 0, 0});
    snow.Add<ParticleSystem>(ParticleSettings{.loops = true,
                                              .playsOnEnable = true,
                                              .prewarms = true,
                                              .rate = 14,
                                              .shape = {.kind = ParticleShape::Box, .size = {22, 18, 6}},
                                              .lifetime = 8,
                                              .speed = {1.5f, 2.6f},
                                              .size = {0.14f, 0.3f},
                                              .acceleration = {0.08f, 0, 0},
                                              .sizeOverLife = {0, 1, 1, 1, 0}});
    return snow;
}

/// The camera stands much further from the course than in a race.
void PushFogBack(Object& scene) {
    constexpr float Distance = 35;
    // The qualified name is needed: Palette has a Sky of its own, and its names are in scope here.
    // Moving both ends keeps the fog as deep as before, but a second call would push it back by
    // another 35.
    for (brisquel::Sky* sky : scene.GetAllInChildren<brisquel::Sky>(true)) {
        sky->def.fogStart += Distance;
        sky->def.fogEnd += Distance;
    }
}

/// Keeps the header readable against any sky.
Object& AddShade(Object& parent) {
    RoundedRect& shade = Ui::Plate(parent, "HomeBg", RectDef::TopBar(HomeHeaderHeight * 2.2f), Blue, 0);
    // The alpha runs out to 0, so the shade has no hard edge against the scenery.
    shade.SetGradient(White.WithAlpha(0.6f), White.WithAlpha(0));
    return shade.GetObject();
}

Object& AddDriftingBg(Object& parent, std::string name, Color top, Color bottom) {
    Object& bg = Ui::Backdrop(parent, std::move(name), top, bottom);
    // Counts on Ui::Backdrop giving its flakes the name "Flakes"; a rename there has to be
    // followed here.
    bg.Find("Flakes")->Add<ImageScroll>();
    return bg;
}

/// For a tab that leaves the foot of a tall screen empty.
Object& AddSnowyBg(Object& parent, std::string name, Color top, Color bottom) {
    Object& bg = AddDriftingBg(parent, std::move(name), top, bottom);
    Ui::Drifts(bg, HomeFooterHeight);
    return bg;
}

}  // namespace

struct HomeSceneBlueprint {
    // Both halves go in switched off, so no tab shows until one is chosen. A second call for the
    // same type would replace the first pair.
    static void SetTab(MainScreenView& view, MainScreenType type, BaseScreenPresenter& panel, Object& bg) {
        panel.GetObject().SetActive(false);
        bg.SetActive(false);
        view._tabs[type] = {panel, bg};
    }

    static void Build(Object& scene) {
        auto& camera = scene.AddChild("MainCamera").Add<Camera>();
        camera.meshRange = 105;  // What lies beyond is behind the stage's panel.
        camera.shadowRange = 62;
        const Showcase showcase = RaceRigBlueprint::BuildShowcase(scene);
        // Has to follow BuildShowcase, whose backdrop brings the sky that this looks for.
        PushFogBack(scene);
        Object& snowfall = AddSnowfall(scene);
        AddEffectLayers(scene);

        Object& canvas = Ui::NewCanvas(scene, "Canvas");
        Object& bgs = Ui::Node(canvas, "Backgrounds");
        Object& tabs = Ui::Node(canvas, "Tabs");
        MainScreenHeader& header = AddHomeHeader(canvas);
        Object& footer = AddHomeFooter(canvas);
        Object& overlay = Ui::NewCanvas(scene, "Overlay", Ui::Order::Overlay);
        AddGachaOpening(overlay);

        Object& shell = scene.AddChild("MainScreen");
        auto& view = shell.Add<MainScreenView>();
        view._header = header;
        for (FooterBtn* button : footer.GetAllInChildren<FooterBtn>()) view._footerBtns.emplace_back(button);
        // These belong to no tab's pair, so the view holds them in a list of their own: the motes
        // on the canvas, then the course, the snow and the racers.
        view._homeScenery = {AddLightMotes(bgs), showcase.stageRoot, snowfall, showcase.charaRoot};

        using enum MainScreenType;
        SetTab(view, Home, AddHomeTab(tabs, {header.GetObject(), footer, overlay}), AddShade(bgs));
        SetTab(view, Shop, AddShopTab(tabs), AddSnowyBg(bgs, "ShopBg", Purple.Darker(0.3f), Pink));
        SetTab(view, Upgrade, AddUpgradeTab(tabs, scene), AddDriftingBg(bgs, "UpgradeBg", Blue.Darker(0.15f), Ice));
        SetTab(view, Mission, AddMissionTab(tabs), AddSnowyBg(bgs, "MissionBg", Pine.Darker(0.15f), Ice));
        // Added last, once the view on the same object has its header, buttons, scenery and tabs.
        shell.Add<MainScreenPresenter>();
    }
};

void RegisterHomeScene() {
    RegisterUiEffects();
    RegisterMatchingTemplates();
    RegisterGachaTemplates();
    RegisterShopTemplates();
    RegisterUpgradeTemplates();
    RegisterMissionSprites();
    Scenes::Register(GlobalSceneName::Home, HomeSceneBlueprint::Build);
}

}  // namespace brisquel
