/*
 * Compares the table of skins with the player's own rows to tell which skins are still locked. The
 * offers start from `LockedSkins`, which filters one type by ownership, and are then sorted or
 * drawn at random. The lists hold pointers to the table's rows, not copies, and are built anew on
 * each call, so a new skin drops out of the next one.
 */
#include "services/skin_service.h"

#include "data/db_model.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "platform/analytics_service.h"
#include "services/player_service.h"

namespace brisquel {
namespace {

PlayerSkinDAO& OwnedSkins() {
    return GD::M().Player.PlayerSkin;
}

SkinService::SkinList SortedBy(int SkinDTO::*order, SkinService::SkinList skins) {
    // The sort is stable, so skins with equal order numbers stay in table order.
    std::ranges::stable_sort(skins, {}, order);
    return skins;
}

}  // namespace

void SkinService::CreatePlayerSkin(int skinId) {
    // Keeps one row for each skin, on which the count of owned skins relies.
    if (IsPlayerUnlock(skinId)) return;
    OwnedSkins().Add({.Id = OwnedSkins().CreateIndex(), .SkinId = skinId});
    OwnedSkins().SaveAll();
    // Sent after the row is added, so the count includes the new skin.
    Service::Analytics()->SendSkinPossessionCount(GetPlayerSkinListCount());
}

int SkinService::GetPlayerSkinListCount() const {
    return OwnedSkins().Count();
}

bool SkinService::IsPlayerUnlock(int skinId) const {
    // Compares `SkinId`, as `Id` is only the number of the player's row.
    return LinqExt::FirstOrNull(OwnedSkins().Values(), &PlayerSkinDTO::SkinId, skinId) != nullptr;
}

const SkinDTO* SkinService::GetSkinDTO(int skinId) const {
    return GD::M().Game.Skin.FindById(skinId);
}

SkinService::SkinList SkinService::GetVersionUnlockSkinList(SkinType type) const {
    // The table stores the type as a number, so the order of the enumerators matters: `Normal` is
    // 1, `Item` 2 and `Special` 3.
    return LinqExt::Where(GD::M().Game.Skin.Values(), &SkinDTO::SkinType, static_cast<int>(type));
}

SkinService::SkinList SkinService::GetSkinTypeList(SkinType type) const {
    return SortedBy(&SkinDTO::SortOrder, GetVersionUnlockSkinList(type));
}

SkinService::SkinList SkinService::GetAppealOrderSkinList(SkinType type) const {
    return SortedBy(&SkinDTO::ReleaseOrder, LockedSkins(type));
}

const SkinDTO* SkinService::GetGachaSkin(SkinType type) const {
    const SkinList offers = GetAppealOrderSkinList(type);
    const int passedOver = std::max(Service::Player()->SkinAppealCount(), 0);
    // With three locked skins, a count of 1 gives the second; from 3 on, the choice is random
    // among them.
    return passedOver < std::ssize(offers) ? offers[passedOver] : LinqExt::RandomAt(LockedSkins(type));
}

const SkinDTO* SkinService::GetLockSkinGacha() const {
    const SkinDTO* normal = LinqExt::RandomAt(LockedSkins(SkinType::Normal));
    return normal ? normal : LinqExt::RandomAt(LockedSkins(SkinType::Item));
}

SkinService::SkinList SkinService::LockedSkins(SkinType type) const {
    SkinList skins = GetVersionUnlockSkinList(type);
    std::erase_if(skins, [this](const SkinDTO* skin) { return IsPlayerUnlock(skin->Id); });
    return skins;
}

}  // namespace brisquel
