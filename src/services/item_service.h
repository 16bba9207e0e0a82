/*
 * Fits the generic card service to items. `ItemKind` names the row types, the id columns and the
 * tables, and `ItemService` puts item names on what `CardService` does with them. The item service
 * adds no state of its own: reads and changes pass straight to the base, and only the boss lookup
 * goes its own way.
 */
#pragma once

#include "data/master/item.h"
#include "data/master/upgrade_item.h"
#include "data/player/player_hybrid_info.h"
#include "data/player/player_item.h"
#include "services/card_service.h"

namespace brisquel {

struct ItemKind {
    using Master = ItemDTO;
    using Owned = PlayerItemDTO;
    using Upgrade = UpgradeItemDTO;

    // Pointers to members, so that shared code can read an id or a value from a row whatever its
    // field is called.
    static constexpr auto ChosenId = &PlayerHybridInfoDTO::ItemId;
    static constexpr auto OwnedId = &Owned::ItemId;
    static constexpr auto UpgradedId = &Upgrade::ItemId;
    static constexpr auto DisplayValue = &Upgrade::DisplayPower;

    static const ItemDAO& Masters();
    static PlayerItemDAO& OwnedTable();
    static const UpgradeItemDAO& Upgrades();
    static void SendLevel(int id, int level);
};

/// The items that hybrid racers roll. An item's level sets how much snow its racer can carry.
class ItemService : public CardService<ItemKind> {
public:
    const ItemDTO* GetItemDtoById(int id) const { return Find(id); }
    const ItemDTO* GetCurrentItemDto() const { return Find(CurrentId()); }
    const ItemDTO* GetDefaultItemDto() const { return Find(StarterId); }
    const ItemDTO* GetBossItemDto() const;
    const ItemDTO* GetRandomNpcItemDto() const { return RandomForNpc(); }
    // Asks for one level above the given one: at garden level 4 it looks for what level 5 unlocks.
    const ItemDTO* GetNextLevelUnlockItemDto(int gardenLevel) const { return UnlockedAtGardenLevel(gardenLevel + 1); }

    int CurrentItemID() const { return CurrentId(); }
    void SetPlayerItemId(int id) { Choose(id); }
    bool IsUnlockItem(int id) const { return IsOwned(id); }
    const PlayerItemDTO* GetPlayerItemDTO(int id) const { return FindOwned(id); }
    const PlayerItemDTO* GetCurrentPlayerItemDto() const { return FindOwned(CurrentId()); }
    int GetPlayerItemListCount() const { return static_cast<int>(AllOwned().size()); }
    int GetItemLevel(int id) const { return Level(id); }

    void CreatePlayerItem(int id) { Unlock(id); }
    void CreateAllItem() { UnlockAll(); }
    void CheckUnlockItemByLevel(int gardenLevel) { UnlockUpToGardenLevel(gardenLevel); }
    void CheckUnlockItemByUserLevel(int userLevel) { UnlockUpToUserLevel(userLevel); }
    void AddItemCard(int id, int count) { AddCards(id, count); }
    void UseItemCard(int id, int count) { UseCards(id, count); }
    void UpgradePlayerItem(int id) { RaiseLevel(id); }

    const UpgradeItemDTO* GetCurrentUpgradeItemDto() const { return CurrentUpgrade(); }
    std::string GetItemMaxSizeStr(int id) const { return DisplayText(id, Level(id)); }
    std::string GetNextItemMaxSizeStr(int id) const { return NextDisplayText(id); }
    // Levels 1 and 2 are fixed here, so these two texts stay the same however far the player has
    // raised the item.
    std::string GetItemDefaultMaxSizeStr(int id) const { return DisplayText(id, 1); }
    std::string GetItemSecondMaxSizeStr(int id) const { return DisplayText(id, 2); }

    // Hands out a reference to the pointer itself, so a caller can set or clear the pending unlock
    // through it.
    const ItemDTO*& CurrentUnlockItemForPopup() { return UnlockForPopup; }
    int& CurrentUnlockItemIdForNoti() { return UnlockIdForNoti; }
};

}  // namespace brisquel
