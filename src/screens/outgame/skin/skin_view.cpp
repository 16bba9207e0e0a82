/*
 * Fills the skin screen: it cuts the list of normal skins into pages, turns to the page of the
 * given skin, and sets the buttons for getting the next one. UpdateNormalSkinView does all of this
 * from the services' current state, so it has to run after a skin or the coins have changed.
 */
#include "screens/outgame/skin/skin_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/kd_util.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "framework/ui_extensions.h"
#include "screens/normal_mode.h"
#include "screens/outgame/skin/skin_scroll_view.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "services/word_service.h"

namespace brisquel {
namespace {

Color TunedColor(std::string_view key) {
    return KDUtil::GetColorFromCode(Service::Word()->GetWord(key));
}

int PageOf(const SkinDTO* skin, const SkinService::SkinList& skins) {
    const auto found = std::find(skins.begin(), skins.end(), skin);
    // The skin at index 13 is on page 13 / 6 = 2. A null or unlisted skin gives page 0. Entries
    // are compared by address, so the skin must be the very object that the list points to.
    return found == skins.end() ? 0 : static_cast<int>(found - skins.begin()) / SkinData::SkinsPerPage;
}

}  // namespace

void SkinTabButton::Init(std::function<void()> onClick, Color mainColor, Color textColor) {
    ButtonExtension::OnClick(*_btn, *this, std::move(onClick));
    _mainColor->SetColor(mainColor);
    _text->SetColor(textColor);
}

void SkinView::Init(const SkinDTO* skin, SkinAction changeSkinAction) {
    // Stored before the first redraw, which copies it into the pages.
    _changeSkinAction = std::move(changeSkinAction);
    UpdateNormalSkinView(skin);
    CoinText->SetText(std::to_string(NormalMode::SkinPrice()));
    _normalTabBtn->Init([this, skin] { UpdateNormalSkinView(skin); }, TunedColor("normal_skin_tab_color_code"),
                        TunedColor("normal_skin_text_color_code"));
}

void SkinView::UpdateNormalSkinView(const SkinDTO* skin) {
    const SkinService::SkinList skins = Service::Skin()->GetSkinTypeList(SkinType::Normal);
    std::vector<SkinData> pages;
    // Fourteen skins make pages of 6, 6 and 2.
    for (const auto& page : LinqExt::Chunks(skins, SkinData::SkinsPerPage)) pages.push_back({page, _changeSkinAction});
    _scrollView->UpdateData(pages);
    _scrollView->SelectCell(PageOf(skin, skins));
    ShowGachaBtn();
}

void SkinView::ShowGachaBtn() {
    // Only asks whether a skin is left; the one to be given is looked up again when the player
    // pays or has watched the video.
    const bool hasNext = Service::Skin()->GetGachaSkin(SkinType::Normal) != nullptr;
    UnlockSkinBtn->GetObject().SetActive(hasNext);
    PurchaseSkinBtn->GetObject().SetActive(hasNext);
    // A player who is short of coins still sees the button but can't tap it. Having exactly the
    // price is enough.
    PurchaseSkinBtn->SetInteractable(Service::Player()->Coin() >= NormalMode::SkinPrice());
}

}  // namespace brisquel
