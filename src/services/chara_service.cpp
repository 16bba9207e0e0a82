/*
 * Joins the shared card code to the character tables: the CharaKind functions hand out the tables
 * and report levels, and the service adds picks that depend on character columns.
 */
#include "services/chara_service.h"

#include "data/db_model.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "platform/analytics_service.h"

namespace brisquel {

const CharacterDAO& CharaKind::Masters() {
    return GD::M().Game.Character;
}

PlayerCharaDAO& CharaKind::OwnedTable() {
    return GD::M().Player.PlayerChara;
}

const UpgradeCharacterDAO& CharaKind::Upgrades() {
    return GD::M().Game.UpgradeCharacter;
}

void CharaKind::SendLevel(int id, int level) {
    Service::Analytics()->SendCharaLevel(id, level);
}

const CharacterDTO* CharaService::GetLiveRandomNpcCharaDto() const {
    return LinqExt::RandomAt(LinqExt::Where(All(), &CharacterDTO::IsSelectLive, 1));
}

const CharacterDTO* CharaService::GetSpecialOfferCharaDto() const {
    return LinqExt::FirstOrNull(All(), &CharacterDTO::IsSpecialOffer, 1);
}

const PlayerCharaDTO* CharaService::GetRandomPlayerCharaDto() const {
    return LinqExt::RandomAt(AllOwned());
}

// The offer is looked up first, because without an offered row there is no id to unlock or to give
// cards for. The call then changes nothing.
void CharaService::PurchaseSpecialOffer() {
    const CharacterDTO* special = GetSpecialOfferCharaDto();
    if (!special) return;
    Unlock(special->Id);
    AddCards(special->Id, SpecialOfferCardCount);
}

}  // namespace brisquel
