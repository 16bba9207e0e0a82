/*
 * Builds the popups that KDPopupManager creates from templates: the common message, the two
 * settings popups, data consent and the terms, together with the partner row that the consent list
 * uses. A popup's builder gets an empty root, lets AddDialog add the animated window and the
 * panel, places its controls, and passes the common ones to PopupBlueprint::Wire. Controls that
 * belong to one popup go straight into its own fields. RegisterSystemPopups ties the builders to
 * their paths and has to run before the first of these popups opens.
 */
#include "content/popups/system_popups.h"

#include "content/popups/popup_blueprint.h"
#include "framework/kd_resource.h"
#include "framework/popup/common_popup.h"
#include "framework/popup/kd_popup_manager.h"
#include "screens/outgame/settings/config_popups.h"
#include "screens/outgame/settings/consent_popups.h"

namespace brisquel {
namespace {

using namespace Palette;

constexpr float DialogWidth = 560;
// Leaves two margins free on either side of a row.
constexpr float RowWidth = DialogWidth - 4 * Ui::Margin;
const Vec2 RowSize(RowWidth, Ui::TouchSize);

Ui::Dialog AddDialog(Object& root, std::string title, float height) {
    return Ui::TitledPanel(PopupBlueprint::AddWindow(root), "Panel", std::move(title),
                           RectDef::Centered({DialogWidth, height}));
}

// Depth is measured down from the panel's top edge to the row's, so a row at 64 that is 120 high
// ends at 184.
RectDef RowAt(float depth, float height = Ui::TouchSize) {
    return RectDef::Docked(Anchor::Top, {0, -depth}, {RowWidth, height});
}

Button& AddOkButton(Object& panel, std::string text) {
    return Ui::PushButton(panel, "YesBtn", RectDef::Docked(Anchor::Bottom, {0, 36}, {300, 96}),
                          {.text = std::move(text)});
}

Button& AddRowButton(Object& parent, std::string name, const RectDef& rect, std::string text, Color color = Blue) {
    return Ui::PushButton(parent, std::move(name), rect, {.text = std::move(text), .color = color, .textSize = 30});
}

// The name goes to the switch, while the row is called "SwitchRow" every time. The text stops 150
// from the right, which is the switch's 144 plus its offset of 6.
Toggle& AddSwitchRow(Object& panel, std::string name, float depth, std::string text) {
    Object& row = Ui::Plate(panel, "SwitchRow", RowAt(depth), SnowShade).GetObject();
    Ui::Label(row, "Text", std::move(text), RectDef::Stretched({.left = 24, .right = 150}),
              {.size = 28, .color = Navy, .align = Anchor::Left, .isOutlined = false});
    return Ui::Switch(row, std::move(name), RectDef::Docked(Anchor::Right, {-6, 0}, {144, Ui::TouchSize}));
}

// Serves messages with one button or two. The description stays 152 clear of the bottom, which is
// 20 more than the buttons' 36 + 96.
void BuildCommonPopup(Object& root) {
    const auto [panel, title] = AddDialog(root, "", 440);
    Object& buttons = Ui::Row(panel, "Buttons", RectDef::BottomBar(96, {.bottom = 36}), Ui::Margin);
    // Created before the OK button so that it comes first in the row. It starts inactive, so a
    // message has a single button unless the popup turns this one on.
    Button& no = Ui::PushButton(buttons, "NoBtn", RectDef::Centered({236, 96}), {.text = "No", .color = Red});
    no.GetObject().SetActive(false);
    PopupBlueprint::Wire(
        root.Add<CommonPopup>(),
        {.title = title,
         .description = Ui::Paragraph(panel, "Description", "", RectDef::Stretched({36, 36, 68, 152}), 30),
         .yesBtn = Ui::PushButton(buttons, "YesBtn", RectDef::Centered({236, 96}), {.text = "OK"}),
         .noBtn = no,
         .closeBtn = Ui::CloseButton(panel)});
}

}  // namespace

// Shares one build between the two settings popups. They differ in the component they add and in
// the rows that follow the common ones.
struct SettingsBlueprint {
    // Returns the glyph and hands the button back through the reference, as the popup keeps both.
    // The name makes the node's name and the sprite's path, so "Vibe" gives "VibeBtn" and
    // "Glyph/Vibe", while the text is free to read "Vibration".
    static Image& AddSwitchTile(Object& row, Ref<Button>& button, const std::string& name, const std::string& text) {
        // Half of what remains after one margin, so two tiles and the gap between them fill the
        // row exactly.
        button =
            Ui::PushButton(row, name + "Btn", RectDef::Centered({(RowWidth - Ui::Margin) / 2, 168}), {.color = Haze});
        Object& face = Ui::FaceOf(button->GetObject()).GetObject();
        Ui::Label(face, "Text", text, RectDef::BottomBar(52), {.size = 28, .color = Navy, .isOutlined = false});
        return Ui::Icon(face, "Glyph", "Glyph/" + name, RectDef::Docked(Anchor::Top, {0, -16}, Vec2(92)));
    }

    /// Returns the column of buttons, which the panel fits itself to.
    static Object& Build(Object& root, SettingsPopup& popup) {
        // This height is just a start. The column sets the real one as soon as it is laid out.
        const auto [panel, title] = AddDialog(root, "Settings", DialogWidth);
        Object& column = Ui::Node(panel, "Rows", RectDef::TopBar(0));
        column.Add<Layout>(LayoutDef{.spacing = Vec2(18), .padding = {.top = 76, .bottom = 44}, .fitsHeight = true});
        // Copies the column's height to the panel whenever it changes, so rows added after Build
        // returns still fit. The hybrid popup comes to 332 plus two touch sizes, and the normal
        // one, with two more rows and gaps, to 368 plus four. The column's height depends on its
        // rows and not on the panel, so this does not feed back on itself.
        UiRect::Of(column).Resized().Subscribe(
            panel, [&frame = UiRect::Of(panel), &rows = UiRect::Of(column)] { frame.SetHeight(rows.Height()); });

        Object& switches = Ui::Row(column, "Switches", RectDef::Centered({RowWidth, 176}), Ui::Margin);
        popup._soundBtnImg = AddSwitchTile(switches, popup._soundBtn, "Sound", "Sound");
        popup._vibeBtnImg = AddSwitchTile(switches, popup._vibeBtn, "Vibe", "Vibration");
        popup._grayColor = Grey.WithAlpha(0.55f);
        popup._termsOfUseBtn = AddRowButton(column, "TermsOfUseBtn", RectDef::Centered(RowSize), "Terms of Use");
        popup._privacyPolicyBtn =
            AddRowButton(column, "PrivacyPolicyBtn", RectDef::Centered(RowSize), "Privacy Policy");
        PopupBlueprint::Wire(popup, {.title = title, .closeBtn = Ui::CloseButton(panel)});
        return column;
    }

    static void BuildHybrid(Object& root) { Build(root, root.Add<HybridConfigPopup>()); }

    // The extra rows join the column that Build returns, below the common ones, and the panel
    // grows with them.
    static void BuildNormal(Object& root) {
        ConfigPopup& popup = root.Add<ConfigPopup>();
        Object& column = Build(root, popup);
        popup._contactUsBtn = AddRowButton(column, "ContactUsBtn", RectDef::Centered(RowSize), "Contact Us");
        popup._dataSettingBtn = AddRowButton(column, "DataSettingBtn", RectDef::Centered(RowSize), "Data Settings");
    }
};

struct ConsentBlueprint {
    static void BuildConsent(Object& root) {
        GDPRConfigPopup& popup = root.Add<GDPRConfigPopup>();
        const auto [panel, title] = AddDialog(root, "Your Data", 860);
        Ui::Paragraph(
            panel, "Description",
            "Brisquel is free thanks to ads. To show and measure them, play data is shared with these partners:",
            RowAt(64, 120), 24);
        // Ends at 476, and the switch row starts at 496. These rows are placed by hand, so a new
        // height here means moving the ones below.
        Object& well = Ui::Plate(panel, "Well", RowAt(196, 280), SnowShade).GetObject();
        // Keeps the scroll's content node, the parent for the partner rows, rather than the scroll
        // itself.
        popup._scrollViewContent = Ui::ScrollList(well, "Partners", RectDef::Stretched(Insets::All(6)),
                                                  {.spacing = Vec2(8), .padding = Insets::All(6), .align = Anchor::Top})
                                       .Content()
                                       .GetObject();
        popup._shareMyDataToggle = AddSwitchRow(panel, "ShareMyDataToggle", 496, "Share my data");
        popup._deleteAllMyDataBtn = AddRowButton(panel, "DeleteAllMyDataBtn", RowAt(604), "Delete all my data", Red);
        // Takes 724 to 820 of the 860, almost the same place as the OK button at 728 to 824. The
        // two would overlap if shown together, so the note has to give way when OK is offered.
        popup._disableImageObject =
            Ui::Paragraph(panel, "SharingOff", "Switch sharing on to keep playing.", RowAt(724, 96)).GetObject();
        PopupBlueprint::Wire(popup, {.title = title, .yesBtn = AddOkButton(panel, "OK")});
    }

    // Builds one row of the partner list. It is a template of its own because the number of
    // partners is not fixed here.
    static void BuildPartnerLink(Object& root) {
        root.Add<UiRect>(RectDef::Centered({RowWidth - Ui::Margin, Ui::TouchSize}));
        PartnerLinkCell& cell = root.Add<PartnerLinkCell>();
        cell._linkBtn = Ui::PushButton(root, "LinkBtn", RectDef::Stretched(), {.color = White, .radius = 18});
        Object& face = Ui::FaceOf(cell._linkBtn->GetObject()).GetObject();
        // Stops 64 from the right, clear of the arrow, which takes 14 to 54.
        cell._btnText = Ui::Label(face, "Title", "", RectDef::Stretched({24, 64, 0, 0}),
                                  {.size = 26, .color = Blue, .align = Anchor::Left, .isOutlined = false});
        Ui::Icon(face, "Arrow", "Icon/ArrowRight", RectDef::Docked(Anchor::Right, {-14, 0}, Vec2(40)));
    }

    static void BuildTerms(Object& root) {
        ConfirmationOfTermsPopup& popup = root.Add<ConfirmationOfTermsPopup>();
        const auto [panel, title] = AddDialog(root, "Welcome!", 660);
        popup._termsOfUseBtn = AddRowButton(panel, "TermsOfUseBtn", RowAt(184), "Terms of Use");
        popup._privacyPolicyUseBtn = AddRowButton(panel, "PrivacyPolicyUseBtn", RowAt(290), "Privacy Policy");
        popup._agreeAllToggle = AddSwitchRow(panel, "AgreeAllToggle", 404, "I agree to both");
        // No close button is passed, so Wire stores null for it and the player's way on is the
        // "Play" button. The description is created empty and filled by the popup.
        PopupBlueprint::Wire(popup, {.title = title,
                                     .description = Ui::Paragraph(panel, "Description", "", RowAt(68, 100)),
                                     .yesBtn = AddOkButton(panel, "Play")});
    }
};

// The popup paths come from the manager's own TemplatePath, so registration and lookup cannot
// disagree. The partner row is not a popup and takes its path from KDResource instead.
void RegisterSystemPopups() {
    Templates::Register(KDPopupManager::TemplatePath(Popup::Common), BuildCommonPopup);
    Templates::Register(KDPopupManager::TemplatePath(Popup::ConfigPopup), SettingsBlueprint::BuildNormal);
    Templates::Register(KDPopupManager::TemplatePath(Popup::HybridConfigPopup), SettingsBlueprint::BuildHybrid);
    Templates::Register(KDPopupManager::TemplatePath(Popup::GDPRConfigPopup), ConsentBlueprint::BuildConsent);
    Templates::Register(KDPopupManager::TemplatePath(Popup::ConfirmationOfTermsPopup), ConsentBlueprint::BuildTerms);
    Templates::Register(KDResource::Path(PartnerLinkCell::TemplatePath), ConsentBlueprint::BuildPartnerLink);
}

}  // namespace brisquel
