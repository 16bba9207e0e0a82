/*
 * Ties the shared card logic to the item tables and to the analytics event for item levels.
 */
#include "services/item_service.h"

#include "data/db_model.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "platform/analytics_service.h"

namespace brisquel {

const ItemDAO& ItemKind::Masters() {
    return GD::M().Game.Item;
}

PlayerItemDAO& ItemKind::OwnedTable() {
    return GD::M().Player.PlayerItem;
}

const UpgradeItemDAO& ItemKind::Upgrades() {
    return GD::M().Game.UpgradeItem;
}

void ItemKind::SendLevel(int id, int level) {
    Service::Analytics()->SendItemLevel(id, level);
}

// The boss's item is the first row whose icon path is exactly "Spike"; null when there is none.
const ItemDTO* ItemService::GetBossItemDto() const {
    return LinqExt::FirstOrNull(All(), &ItemDTO::IconPath, "Spike");
}

}  // namespace brisquel
