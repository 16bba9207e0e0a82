/*
 * Builds what the player sees between a race and the home screen: one sequence object in the
 * overlay, with a panel each for a new level, a new card and a new feature below it. Every panel
 * starts inactive, and its fields are filled here with the texts, images and transforms it will
 * work with. Texts that depend on the race are created empty. The sequence gets the home view and
 * the three panels, and from then on it decides what to show.
 */
#include "content/home/after_race_blueprint.h"

#include "content/home/ui_effect_templates.h"
#include "content/kit/ui_card.h"
#include "content/kit/ui_controls.h"
#include "engine/render/particle_system.h"
#include "engine/ui/sprite.h"
#include "screens/outgame/after_race/after_race_panels.h"
#include "screens/outgame/after_race/after_race_sequence.h"
#include "screens/outgame/home/home_screen_view.h"

namespace brisquel {

using namespace Palette;

struct AfterRaceBlueprint {
    static constexpr Color Light = White.WithAlpha(0.6f);

    /// Where each panel shows its reward.
    static RectDef Spot(Vec2 size) { return RectDef::Centered(size, {0, 70}); }

    static void AddScenery(Object& parent, Color top, Color bottom) {
        Ui::Drifts(Ui::Backdrop(parent, "Backdrop", top, bottom));
    }

    // The root is switched off before the component is added, so a panel is put together while
    // hidden. The sequence's own root stays active.
    template <class Panel>
    static Panel& AddPanel(Object& parent, std::string name) {
        Object& root = Ui::Node(parent, std::move(name));
        root.SetActive(false);
        Panel& panel = root.Add<Panel>();
        panel._canvasGroup = root.Add<UiGroup>();
        return panel;
    }

    static LevelUpPanel& AddLevelUp(Object& parent) {
        auto& panel = AddPanel<LevelUpPanel>(parent, "LevelUpPanel");
        Object& root = panel.GetObject();
        AddScenery(root, Purple.Darker(0.4f), Pink);
        Ui::Rays(root, "Rays", Spot(Vec2(720)), Light);
        // A zero size leaves just a point: the flash starts from the centre of the reward, 70
        // above the middle.
        panel._flashParticle = AddFlash(root, Spot({}));
        Ui::Ribbon(root, "Level Up!", {0, 330});
        Object& badge = Ui::Icon(root, "Badge", "Home/LevelBadge", Spot(Vec2(300))).GetObject();
        // The number is a child of the badge and goes wherever it goes. Insets of 60 leave 180 of
        // the badge's 300.
        panel._iconLevelDesc = Ui::Label(badge, "Level", "", RectDef::Stretched(Insets::All(60)), {.size = 120});
        panel._reachLevelDesc =
            Ui::Label(root, "Reach", "", RectDef::Centered({580, 80}, {0, -160}), {.size = 54, .color = Gold});
        return panel;
    }

    static NewCharaPanel& AddNewChara(Object& parent) {
        constexpr float CardWidth = 320;
        auto& panel = AddPanel<NewCharaPanel>(parent, "NewCharaPanel");
        Object& root = panel.GetObject();
        AddScenery(root, Navy, Blue);
        Ui::Rays(root, "Rays", Spot(Vec2(820)), Light);
        panel._flashParticle = AddFlash(root, Spot({}));
        Ui::Ribbon(root, "Unlocked!", {0, 380});

        const Ui::Card card = Ui::CardFace(root, "Card", Spot({CardWidth, CardWidth * Ui::CardAspect}));
        panel._cardTrn = card.frame;
        panel._cardFrame = Ui::FaceOf(card.frame);
        panel._charaColor = Ui::CharaCardColor;
        panel._itemColor = Ui::ItemCardColor;
        panel._thumbnail = card.art;
        panel._cardNameText = card.name;

        panel._nameDesc =
            Ui::Label(root, "Name", "", RectDef::Centered({560, 72}, {0, -192}), {.size = 54, .color = Gold});
        // Directly below the name: that one spans -156 to -228, this one -228 to -324, and the
        // button starts at -342. A longer description needs all three moved.
        panel._charaDesc =
            Ui::Label(root, "Desc", "", RectDef::Centered({540, 96}, {0, -276}), {.size = 28, .wraps = true});
        panel._nextBtn = Ui::PushButton(root, "NextBtn", RectDef::Centered({300, 100}, {0, -392}), {.text = "Next"});
        return panel;
    }

    static NewFeaturePanel& AddNewFeature(Object& parent) {
        auto& panel = AddPanel<NewFeaturePanel>(parent, "NewFeaturePanel");
        // Holds the scenery, light, ribbon and caption in one object, so that the panel can handle
        // them together and apart from the icon.
        Object& setting = Ui::Node(panel.GetObject(), "Setting");
        panel._setting = setting;
        AddScenery(setting, Pine.Darker(0.3f), Ice);
        panel._lightTrn = Ui::Icon(setting, "Light", "Decor/Rays", Spot(Vec2(720)), Light).GetObject();
        panel._flashParticle = AddFlash(setting, Spot({}));
        Ui::Ribbon(setting, "New Feature!", {0, 330});
        panel._desc =
            Ui::Label(setting, "Desc", "", RectDef::Centered({560, 90}, {0, -140}), {.size = 68, .color = Gold});

        // A child of the panel and not of `Setting`, so hiding or moving the setting leaves the
        // icon alone. It has no picture yet; the panel is given one sprite for each of the three
        // tabs.
        panel._iconImg = Ui::Icon(panel.GetObject(), "Icon", "", Spot(Vec2(260)));
        panel._upgradeTabSprite = Sprite::Find("Icon/Cards");
        panel._missionTabSprite = Sprite::Find("Icon/Mission");
        panel._shopTabSprite = Sprite::Find("Icon/Shop");
        return panel;
    }

    static AfterRaceSequence& Build(Object& overlay, HomeScreenView& view) {
        Object& root = Ui::Node(overlay, "AfterRace");
        auto& sequence = root.Add<AfterRaceSequence>();
        // The panels hold no reference to the view. Only the sequence does, so whatever they need
        // from the home screen has to pass through it.
        sequence._view = view;
        sequence._levelUpPanel = AddLevelUp(root);
        sequence._newCharaPanel = AddNewChara(root);
        sequence._newFeaturePanel = AddNewFeature(root);
        return sequence;
    }
};

AfterRaceSequence& AddAfterRaceSequence(Object& overlay, HomeScreenView& view) {
    return AfterRaceBlueprint::Build(overlay, view);
}

}  // namespace brisquel
