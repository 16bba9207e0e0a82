/*
 * Makes the parts that the side tabs share: the scrolling list, the heading band, the tutorial
 * highlight and the two card pack banners. Both banners get their button from AddPackButton, which
 * fills the panel and returns the face that the pictures and captions are then put on. The
 * functions return the component that the caller has to keep or fill in.
 */
#include "content/home/tab_parts.h"

#include "content/home/home_frame.h"
#include "content/kit/ui_card.h"
#include "screens/outgame/common/hybrid_display.h"
#include "screens/outgame/gacha/gacha_panel.h"
#include "screens/outgame/shop/get_pack_panel.h"

namespace brisquel {
namespace {

using namespace Palette;

/// Returns the button's face.
Object& AddPackButton(Object& panel, Ref<Button>& button, Color color) {
    // The button copies the panel's size, so the panel needs its rect before this call. The
    // reference is filled in first because the face is then looked up through it.
    button = Ui::PushButton(panel, "GetPackBtn", RectDef::Centered(UiRect::Of(panel).Size()),
                            {.color = color, .radius = 32});
    Object& face = Ui::FaceOf(button->GetObject()).GetObject();
    face.Add<Shine>();
    return face;
}

}  // namespace

ScrollView& AddTabScroll(Object& tab) {
    // Insets by the header's and the footer's heights keep the list from running under either of
    // them.
    const RectDef room = RectDef::Stretched({.top = HomeHeaderHeight, .bottom = HomeFooterHeight});
    return Ui::ScrollList(tab, "Scroll", room,
                          {.spacing = Vec2(16), .padding = {.top = 8, .bottom = 40}, .align = Anchor::Top});
}

Text& AddTabHeading(Object& parent) {
    // The title is added directly to this band, and callers reach the band through the title's
    // parent to put a counter or a count at its right end. The title's right inset of 160 leaves
    // them the room.
    Object& band =
        Ui::Plate(parent, "Heading", RectDef::Docked(Anchor::Top, {}, {TabWidth, 56}), Navy.WithAlpha(0.6f), Ui::Pill)
            .GetObject();
    return Ui::Label(band, "Title", "", RectDef::Stretched({.left = 28, .right = 160}),
                     {.size = 34, .align = Anchor::Left});
}

HighlightMask& AddTabGuide(Object& tab) {
    // One step below Overlay, so whatever is on an Overlay canvas still covers the highlight.
    return Ui::Spotlight(Ui::NewCanvas(tab, "Guide", Ui::Order::Overlay - 1), "GuideMask");
}

GetPackPanel& PackPanelBlueprint::AddStrip(Object& parent) {
    GetPackPanel& panel = Ui::Node(parent, "GetPackPanel", RectDef::Centered({TabWidth, 112})).Add<GetPackPanel>();
    Object& face = AddPackButton(panel.GetObject(), panel._getPackBtn, Amber);
    Ui::Icon(face, "Chest", GachaPanel::ClosedBoxSprite, RectDef::At(Anchor::Left, {84, 0}, Vec2(104)));
    Ui::Label(face, "Caption", "Free Card Pack", RectDef::Stretched({.left = 144, .right = 110}), {.size = 38});
    Ui::Icon(face, "AdIcon", "Icon/Play", RectDef::At(Anchor::Right, {-64, 0}, Vec2(68)));
    return panel;
}

ShopGetPackPanel& PackPanelBlueprint::AddPoster(Object& parent) {
    ShopGetPackPanel& panel =
        Ui::Node(parent, "GetPackPanel", RectDef::Centered({TabWidth, 380})).Add<ShopGetPackPanel>();
    Object& face = AddPackButton(panel.GetObject(), panel._getPackBtn, Purple.Darker(0.35f));
    // The two sample cards mirror each other: side -1 gives x = -200 and a turn of 12 degrees,
    // side 1 gives x = 200 and -12.
    for (const float side : {-1.0f, 1.0f}) {
        const char* name = side < 0 ? "Ninja" : "JetPack";
        const Ui::Card card = Ui::CardFace(face, "Sample", RectDef::Centered({150, 192}, {side * 200, 0}));
        card.art.SetSprite(Sprite::Find(HybridDisplay::CardArt(name)));
        card.name.SetText("?");
        card.frame.SetLocalEulerAngles({0, 0, side * -12});
    }
    // As large as the tutorial's spotlight.
    Object& pack = Ui::Plate(face, "Pack", RectDef::Centered({326, 312}, {0, -4}), Amber, 24).GetObject();
    Ui::Rays(pack, "Rays", RectDef::Centered(Vec2(310)), White.WithAlpha(0.8f));
    Ui::Icon(pack, "Chest", GachaPanel::ClosedBoxSprite, RectDef::Centered(Vec2(200)));
    Ui::Label(pack, "Title", "Card Pack", RectDef::Centered({310, 56}, {0, 118}), {.size = 46});
    Object& price = Ui::Row(pack, "Price", RectDef::Centered({300, 56}, {0, -120}), 8);
    // Unlike the strip's icon, this one is handed to the panel, which can then switch it apart
    // from the caption beside it.
    panel._adIcon = Ui::Icon(price, "AdIcon", "Icon/Play", RectDef::Centered(Vec2(56))).GetObject();
    Ui::Label(price, "Caption", "FREE", RectDef::Centered({120, 56}), {.size = 40});
    return panel;
}

}  // namespace brisquel
