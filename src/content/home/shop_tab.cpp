/*
 * Builds the shop tab and the template for its coin offer cards. Build fills one scrolling list
 * with the special offer banner, the coin offers, the card pack poster and the No Ads button, in
 * that order, and stores them in the view before it adds the presenter. The offers' row is left
 * empty; BuildOffer makes a card of the size that fits it, registered under the path that
 * CoinPurchaseBtn gives.
 */
#include "content/home/side_tabs.h"
#include "content/home/tab_parts.h"
#include "engine/scene/template.h"
#include "screens/outgame/shop/coin_offers.h"
#include "screens/outgame/shop/get_pack_panel.h"
#include "screens/outgame/shop/shop_screen.h"

namespace brisquel {

using namespace Palette;

struct ShopTabBlueprint {
    static void BuildOffer(Object& root) {
        // Three cards with the row's gaps of 14 take 3 * 188 + 2 * 14 = 592, which is exactly
        // TabWidth.
        root.Add<UiRect>(RectDef::Centered({188, 340}));
        CoinPurchaseBtn& offer = root.Add<CoinPurchaseBtn>();
        Object& card = Ui::Panel(root, "Card", RectDef::Stretched());
        Ui::Plate(card, "Window", RectDef::TopBar(164, {10, 10, 10, 0}), Ice.Lighter(0.3f), 18);
        offer._coinIcon = Ui::Icon(card, "Coins", "", RectDef::At(Anchor::Top, {0, -88}, Vec2(148)));
        for (const char* pile : {"Shop/Coins1", "Shop/Coins2", "Shop/Coins3"})
            offer._coinSpriteList.push_back(Sprite::Find(pile));
        offer._coinCountText =
            Ui::Label(card, "Amount", "", RectDef::TopBar(52, {12, 12, 174, 0}), {.size = 42, .color = Gold});

        // The button and the "More tomorrow!" text share this rect, so one has to be hidden while
        // the other is shown.
        const RectDef foot = RectDef::Docked(Anchor::Bottom, {0, 20}, {164, Ui::TouchSize});
        offer._button = Ui::VideoButton(card, "CoinOfferBtn", foot, "0/0", 32);
        // The reward count is the button's own caption, so "0/0" just holds the place until that
        // text is set.
        offer._rewardCountText = Ui::CaptionOf(*offer._button);
        offer._nextDayTextObj = Ui::Paragraph(card, "NextDay", "More\ntomorrow!", foot).GetObject();
    }

    static CoinPurchaseListPanel& AddOffers(Object& list) {
        // The height of 412 is the heading's 56, the row's 340 and 16 between them.
        CoinPurchaseListPanel& panel =
            Ui::Node(list, "CoinOffers", RectDef::Centered({TabWidth, 412})).Add<CoinPurchaseListPanel>();
        panel._titleText = AddTabHeading(panel.GetObject());
        panel._btnRoot = Ui::Row(panel.GetObject(), "Offers", RectDef::BottomBar(340), 14);
        return panel;
    }

    static SpecialOfferPanel& AddOfferBanner(Object& list) {
        Button& banner = Ui::PushButton(list, "OfferBtn", RectDef::Centered({TabWidth, 140}),
                                        {.text = "Special Offer", .icon = "Icon/Crown", .color = Purple});
        // The panel sits on the button's own object, so deactivating that object takes the whole
        // banner away.
        SpecialOfferPanel& panel = banner.GetObject().Add<SpecialOfferPanel>();
        panel._offerBtn = banner;
        panel._shinyEffect = Ui::FaceOf(banner.GetObject()).GetObject().Add<Shine>();
        return panel;
    }

    static BaseScreenPresenter& Build(Object& tab) {
        ShopScreenView& view = tab.Add<ShopScreenView>();
        view._scrollRect = AddTabScroll(tab);
        Object& list = view._scrollRect->Content().GetObject();
        view._specialOfferPanel = AddOfferBanner(list);
        view._coinPurchaseListPanel = AddOffers(list);
        view._getPackPanel = PackPanelBlueprint::AddPoster(list);
        view._noAdsBtn =
            Ui::PushButton(list, "NoAdsBtn", RectDef::Centered({TabWidth, 112}), {.text = "No Ads", .color = Blue});
        view._guideMask = AddTabGuide(tab);
        return tab.Add<ShopScreenPresenter>();
    }
};

BaseScreenPresenter& AddShopTab(Object& tabs) {
    return ShopTabBlueprint::Build(Ui::Node(tabs, "ShopPanel"));
}

void RegisterShopTemplates() {
    Templates::Register(CoinPurchaseBtn::TemplatePath(), ShopTabBlueprint::BuildOffer);
}

}  // namespace brisquel
