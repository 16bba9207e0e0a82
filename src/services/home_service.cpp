/*
 * Reads the stage numbers that open the upgrade, shop and mission tabs from the hybrid tuning
 * values on each call and keeps no copy.
 */
#include "services/home_service.h"

#include "framework/service.h"
#include "services/parameter_service.h"

namespace brisquel {

int HomeService::GetUpgradeUnlockStageNum() const {
    return Service::HybridParam()->GetInt("unlock_upgrade_stage");
}

int HomeService::GetShopUnlockStageNum() const {
    return Service::HybridParam()->GetInt("unlock_shop_stage");
}

int HomeService::GetMissionUnlockStageNum() const {
    return Service::HybridParam()->GetInt("unlock_mission_stage");
}

}  // namespace brisquel
