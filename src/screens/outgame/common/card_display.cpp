/*
 * Writes a picture, a name and a level into the widgets of a card. The ShowChosen methods get the
 * current row and its level from a service and pass them to the Show overload for that row's type,
 * which picks the art and leaves the rest to a shared helper.
 */
#include "screens/outgame/common/card_display.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/kd_screen_util.h"
#include "framework/service.h"
#include "screens/outgame/common/hybrid_display.h"
#include "services/chara_service.h"
#include "services/item_service.h"

namespace brisquel {
namespace {

void Fill(const CardDisplay& card, const std::string& art, const std::string& name, int level) {
    HybridUtility::SetSprite(*card.thumbnail, art);
    card.nameText->SetText(name);
    card.levelText->SetText(std::to_string(level));
}

}  // namespace

void CardDisplay::Show(const CharacterDTO* chara, int level) const {
    // Characters take the masked art, while items take the plain one.
    if (chara) Fill(*this, HybridDisplay::MaskedCardArt(chara->IconPath), chara->Name, level);
}

void CardDisplay::Show(const ItemDTO* item, int level) const {
    if (item) Fill(*this, HybridDisplay::CardArt(item->IconPath), item->Name, level);
}

void CardDisplay::ShowChosenChara() const {
    const CharaService& charas = *Service::Chara();
    // The level is looked up before the row is tested, and goes unused when the row is null.
    Show(charas.GetCurrentCharaDto(), charas.Level(charas.CurrentId()));
}

void CardDisplay::ShowChosenItem() const {
    const ItemService& items = *Service::Item();
    Show(items.GetCurrentItemDto(), items.Level(items.CurrentId()));
}

}  // namespace brisquel
