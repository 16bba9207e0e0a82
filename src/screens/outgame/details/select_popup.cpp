/*
 * Presents one character or item and lets an owned one be chosen. The two setters share Fill,
 * which reads the card service of its kind and arms the choice button; they then add the unlock
 * text and, for characters, the special offer. A choice runs its stored action and hides the
 * popup, and hiding asks the Upgrade tab to refresh.
 */
#include "screens/outgame/details/select_popup.h"

#include <fmt/format.h>

#include "engine/core/broker.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/kd_screen_util.h"
#include "framework/service.h"
#include "framework/ui_extensions.h"
#include "screens/outgame/common/hybrid_display.h"
#include "screens/outgame/common/popup_animation.h"
#include "screens/outgame/common/special_offer_link.h"
#include "screens/outgame/shell/home_messages.h"
#include "screens/outgame/upgrade/chara_preview.h"
#include "services/cards_of.h"

namespace brisquel {

void SelectPopup::Init() {
    // Sets the flag and tests its old value in one step, so only the first call binds. The
    // subscriptions below aren't stored, so a second round could not replace them.
    if (std::exchange(_isBound, true)) return;
    _closeBtn->Clicked().Subscribe(*this, [this] { Hide(); });
    ButtonExtension::OnClick(*_specialOfferBtn, *this, [this] {
        Hide();
        OpenSpecialOffer(OpenSpecialOfferFromType::SelectPopupBtn);
    });
    // The choice plays its own sound once it is made.
    ButtonExtension::OnClick(*_selectBtn, *this, {});
}

void SelectPopup::SetCharaInfo(const CharacterDTO& chara) {
    Fill<CharaKind>(chara, _charaStatusPanel);
    _unlockStageText->SetText(HybridDisplay::UnlockCondition("Level ", chara.UnlockByUserLevel, chara.UnlockStage));
    // Has to follow Fill, which hides the offer button and shows the unlock condition for any card
    // not owned. A special offer character that isn't owned gets the two swapped.
    if (chara.IsSpecialOffer != 1 || Service::Chara()->IsOwned(chara.Id)) return;
    _specialOfferBtn->GetObject().SetActive(true);
    _unlockStageObj->SetActive(false);
}

void SelectPopup::SetItemInfo(const ItemDTO& item) {
    Fill<ItemKind>(item, _itemStatusPanel);
    _unlockStageText->SetText(HybridDisplay::UnlockCondition("Lvl", item.UnlockByUserLevel, item.UnlockStage));
}

void SelectPopup::Show() {
    GetObject().SetActive(true);
    _popupAnimation->Show();
}

void SelectPopup::Hide() {
    _popupAnimation->Hide([this] { GetObject().SetActive(false); });
    // Sent at once, while the popup is still shrinking; only the deactivation waits for the
    // animation.
    Broker::Publish(RefreshType::Upgrade);
}

template <class Kind>
void SelectPopup::Fill(const typename Kind::Master& row, const StatusPanel& status) {
    CardService<Kind>& cards = CardsOf<Kind>();
    HybridUtility::SetSprite(*_thumbnail, HybridDisplay::CardArt(row.IconPath));
    _nameText->SetText(row.Name);
    _descText->SetText(row.Desc);
    // Panels are told apart by address, so `status` has to be one of these two members and not a
    // copy.
    for (const StatusPanel* panel : {&_charaStatusPanel, &_itemStatusPanel}) panel->root->SetActive(panel == &status);

    const bool isOwned = cards.IsOwned(row.Id);
    // Showing the owned card that this id names clears the id; any other card leaves it alone.
    if (isOwned && cards.UnlockIdForNoti == row.Id) cards.UnlockIdForNoti = 0;
    _specialOfferBtn->GetObject().SetActive(false);
    _unlockStageObj->SetActive(!isOwned);
    _selectBtn->GetObject().SetActive(isOwned);

    // A card that isn't owned is shown at level 1, with the text for level 2 as its next value.
    const int level = isOwned ? cards.Level(row.Id) : 1;
    _levelText->SetText(std::to_string(level));
    status.valueText->SetText(cards.DisplayText(row.Id, level));
    status.nextValueText->SetText(
        fmt::format("(▶\uFE0E{})", isOwned ? cards.NextDisplayText(row.Id) : cards.DisplayText(row.Id, 2)));
    // A card that isn't owned, or is the current one already, leaves nothing to choose, so the
    // button is disabled.
    if (!isOwned || row.Id == cards.CurrentId()) return SetSelectEvent({});
    // Keeps the id and not the row, so the action doesn't depend on how long the row lives.
    SetSelectEvent([id = row.Id] { CardsOf<Kind>().Choose(id); });
}

void SelectPopup::SetSelectEvent(std::function<void()> choose) {
    // The popup is filled again for other cards, and the button must not keep the action of the
    // one before.
    _selectEvent.Cancel();
    _selectBtn->SetInteractable(choose != nullptr);
    if (!choose) return;
    _selectEvent = _selectBtn->Clicked().Subscribe(*this, [this, choose = std::move(choose)] {
        choose();
        SetSelectEvent({});
        // Follows the choice, so that a preview, if there is one, refreshes with the new card
        // already current.
        if (CharaPreviewManager* preview = CharaPreviewManager::I()) preview->Refresh();
        GAM::I()->PlaySE(HybridSeName::Tap);
        Hide();
    });
}

}  // namespace brisquel
