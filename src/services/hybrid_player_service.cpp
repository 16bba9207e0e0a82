/*
 * Keeps the hybrid player's progress row and derives the racing values from it. Init fills the row
 * once, and the other methods change single columns through the table. Counters that analytics
 * follows are raised and reported in one go. GetPlayerParam combines the chosen character's and
 * item's upgrade rows with the tuning values.
 */
#include "services/hybrid_player_service.h"

#include "data/db_model.h"
#include "framework/kd_time_util.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "platform/analytics_service.h"
#include "services/chara_service.h"
#include "services/item_service.h"
#include "services/parameter_service.h"

namespace brisquel {

void HybridPlayerService::Init() {
    DTO* row = Table().Value();
    // The text "0" marks a row that still needs its defaults. Init replaces it, so a later launch
    // returns here and keeps the player's progress.
    if (!row || row->DummyStr != "0") return;

    // Every other column starts at its default, 0.
    row->DummyStr = "HasInit";
    row->GardenLevel = 1;
    row->GardenChildLevel = 1;
    row->SpeedLevel = 1;
    row->CharacterId = CharaService::StarterId;
    row->ItemId = ItemService::StarterId;
    row->CurrentStageNum = 1;
    row->Name = "Player";
    row->AvatarId = 1;
    row->UserLevel = 1;
    Table().SaveAll();
}

// With no upgrade row to be found, the racer runs as it would in the normal mode.
HybridPlayerParam HybridPlayerService::GetPlayerParam() const {
    // Either row can be missing by itself. The character decides speed and snow gain, the item the
    // snow limit, and each falls back separately.
    const UpgradeCharacterDTO* chara = Service::Chara()->GetCurrentUpgradeCharaDto();
    const UpgradeItemDTO* item = Service::Item()->GetCurrentUpgradeItemDto();
    const ParameterService& tuning = *Service::Param();
    return {.LimitSnowCount = item ? item->Power : tuning.GetInt("limit_snow_count"),
            .MoveSpeed = chara ? chara->Speed : tuning.GetParam("move_speed"),
            .RotateSpeed = tuning.GetParam("rotate_speed"),
            .SnowIncreaseDistance = chara ? chara->IncreaseRate : tuning.GetParam("snow_increase_distance"),
            .SnowReductionDistance = tuning.GetParam("snow_reduction_distance")};
}

bool HybridPlayerService::PayCoin(int num) {
    // A price equal to the balance is accepted and leaves 0.
    if (Coin() < num) return false;
    Table().SetAndSave(&DTO::Coin, SaturatingSubtract(Coin(), num));
    return true;
}

void HybridPlayerService::PlusUserLevel() {
    Row().CurrentLevelExp = 0;
    Table().AddAndSave(&DTO::UserLevel, 1);
}

void HybridPlayerService::PlusSpeedLevel() {
    // AddAndSave returns the new value, so the level reported is the one just reached.
    Service::Analytics()->SendSpeedLevel(Table().AddAndSave(&DTO::SpeedLevel, 1));
}

bool HybridPlayerService::IsMaxSpeed(int level) const {
    // The row count serves as the highest level, which relies on one row per level from 1: with 20
    // rows, level 20 is the last.
    return level >= GD::M().Game.UpgradeSpeed.Count();
}

int HybridPlayerService::GetNextSpeedCost(int level) const {
    // This searches by the Level column, not by row id. A result of 0 can mean that no next level
    // exists, so it is no proof of a free upgrade.
    const auto* next = LinqExt::FirstOrNull(GD::M().Game.UpgradeSpeed.Values(), &UpgradeSpeedDTO::Level, level + 1);
    return next ? next->Cost : 0;
}

void HybridPlayerService::AddUpgradeCount() {
    Service::Analytics()->SendUpgradeCount(Table().AddAndSave(&DTO::UpgradeCount, 1));
}

void HybridPlayerService::AddMissionReceiveCount() {
    Service::Analytics()->SendMissionReceiveCount(Table().AddAndSave(&DTO::MissionReceiveCount, 1));
}

void HybridPlayerService::PlusShieldCount(int count) {
    // With 2 shields, adding 2 gives 3, and adding -5 gives 0. The saturating sum keeps a huge
    // count from wrapping round and being clamped to the wrong end.
    Table().SetAndSave(&DTO::ShieldCount, std::clamp(SaturatingAdd(ShieldCount(), count), 0, MaxShieldCount));
}

void HybridPlayerService::SetApplicationPauseAt() {
    Table().SetAndSave(&DTO::ApplicationPauseAt, KDTimeUtil::GetNow());
}

PlayerHybridInfoDAO& HybridPlayerService::Table() {
    return GD::M().Player.PlayerHybridInfo;
}

}  // namespace brisquel
