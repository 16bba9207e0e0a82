/*
 * Builds the popup canvas and hands its parts to KDPopupManager: the wallet, key and settings
 * panels, the placed popups, the covers and the unlock toast. Each helper makes one part, fills
 * its component's fields and leaves it hidden. Build then stores them in the manager, and the
 * order in which it creates them decides which part covers which.
 */
#include "content/popups/popup_layer.h"

#include "content/kit/ui_controls.h"
#include "content/popups/detail_popups.h"
#include "content/popups/ranking_popup_blueprint.h"
#include "framework/popup/kd_popup_manager.h"
#include "screens/outgame/common/feat_unlock_stage_popup.h"
#include "screens/outgame/details/league_popup.h"
#include "screens/outgame/details/select_popup.h"
#include "screens/outgame/details/shield_popup.h"
#include "screens/outgame/ranking/ranking_popup.h"
#include "screens/outgame/settings/setting_panel.h"
#include "screens/outgame/status/status_panels.h"

namespace brisquel {

struct PopupManagerBlueprint {
    static constexpr float Edge = Ui::Margin;

    // Takes 14 to 70 below the edge margin. The keys begin at 84, so changing the height here
    // means moving them as well.
    static WalletPanel& AddWallet(Object& canvas) {
        Object& root = Ui::Node(canvas, "Wallet", RectDef::Docked(Anchor::TopRight, {-Edge, -Edge - 14}, {200, 56}));
        WalletPanel& wallet = root.Add<WalletPanel>();
        wallet._coin = Ui::Counter(root, "Coins", "Icon/Coin", RectDef::Stretched());
        // Hidden after its counter is set, so the component is complete before its first call.
        wallet.Hide();
        return wallet;
    }

    static KeyPanel& AddKeys(Object& canvas) {
        Object& row = Ui::Row(canvas, "Keys", RectDef::Docked(Anchor::TopRight, {-Edge, -Edge - 84}, {200, 60}), 6);
        KeyPanel& panel = row.Add<KeyPanel>();
        // The three keys are stored in the order in which they join the row, so an index in the
        // list is also a place on the screen.
        for (int i = 0; i < 3; ++i)
            panel._keys.emplace_back(Ui::Icon(row, "Key", "Icon/Key", RectDef::Centered(Vec2(60))).GetObject());
        panel.Hide();
        return panel;
    }

    static SettingPanel& AddSettingButton(Object& canvas) {
        Object& root =
            Ui::Node(canvas, "Setting", RectDef::Docked(Anchor::TopLeft, {Edge, -Edge}, Vec2(Ui::TouchSize)));
        SettingPanel& panel = root.Add<SettingPanel>();
        panel._settingBtn =
            Ui::PushButton(root, "SettingBtn", RectDef::Stretched(), {.icon = "Icon/Gear", .color = Palette::Blue});
        panel.Hide();
        return panel;
    }

    static FeatUnlockStagePopup& AddUnlockToast(Object& canvas) {
        Object& root = Ui::Node(canvas, "FeatUnlockStagePopup");
        auto& toast = root.Add<FeatUnlockStagePopup>();
        toast._canvasGroup = root.Add<UiGroup>(0, false);
        // Two empty nodes of no size that mark positions for the toast, 140 apart in height.
        // Moving them changes its path without touching its code.
        toast._startRectTrn = UiRect::Of(Ui::Node(root, "Start", RectDef::Centered({}, {0, -120})));
        toast._destRectTrn = UiRect::Of(Ui::Node(root, "Dest", RectDef::Centered({}, {0, 20})));
        Object& panel =
            Ui::Plate(root, "Panel", RectDef::Centered({500, 92}), Palette::Navy.WithAlpha(0.9f), Ui::Pill).GetObject();
        Ui::Icon(panel, "Lock", "Icon/Lock", RectDef::At(Anchor::Left, {58, 0}, Vec2(60)));
        toast._panelRectTrn = UiRect::Of(panel);
        toast._unlockStageText = Ui::Label(panel, "Message", "", RectDef::Stretched({.left = 96, .right = 36}));
        root.SetActive(false);
        return toast;
    }

    // Siblings created later are drawn above earlier ones, so these calls must keep their order.
    // Placed popups cover the wallet, keys and settings button; the "Popups" node lies above the
    // placed ones; the toast and then the loading cover come on top.
    static void Build(Object& canvas) {
        KDPopupManager& manager = canvas.Add<KDPopupManager>();
        manager._wallet = AddWallet(canvas);
        manager._key = AddKeys(canvas);
        manager._setting = AddSettingButton(canvas);
        manager._rankingPopup = AddRankingPopup(canvas);
        manager._selectPopup = AddSelectPopup(canvas);
        manager._leaguePopup = AddLeaguePopup(canvas);
        manager._shieldPopup = AddShieldPopup(canvas);
        // Fully transparent, so input can be blocked without darkening the screen. It starts off,
        // unlike the loading cover, which is left on here.
        manager._inputBlockPanel = Ui::Dimmer(canvas, "InputBlockPanel", 0).GetObject();
        manager._inputBlockPanel->SetActive(false);
        manager._root = Ui::Node(canvas, "Popups");
        manager._featUnlockStagePopup = AddUnlockToast(canvas);
        manager._loading = Ui::Dimmer(canvas, "LoadingCover").GetObject();
    }
};

void AddPopupLayer(Object& scene) {
    PopupManagerBlueprint::Build(Ui::NewCanvas(scene, "PopupManager", Ui::Order::Popup));
}

}  // namespace brisquel
