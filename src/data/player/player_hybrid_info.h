/*
 * Gathers the lasting state of the hybrid mode in one record: currency, garden, equipment, shield,
 * tutorials and experience. `Columns` links each field to its column for `PlayerBaseDAO`. Because
 * everything shares a row, the fields that depend on each other, such as the two garden counts,
 * have to be changed together before the record is stored.
 */
#pragma once

#include "data/database/player_dao.h"

namespace brisquel {

/// The player of the hybrid mode. Always one row.
struct PlayerHybridInfoDTO {
    static constexpr std::string_view TableName = "player_hybrid_info";
    static constexpr bool IsSingleRow = true;

    int Id = 0;
    std::string DummyStr;  ///< "0" until the first launch has written its defaults.
    int Coin = 0;
    int Star = 0;
    int GardenLevel = 0;
    int GardenChildLevel = 0;             ///< The step within the garden, from 1.
    // A payment moves this count and the next one in opposite directions: with 70 paid and 30
    // missing, paying 10 makes them 80 and 20. Their sum isn't the price of the step, as this
    // count includes the earlier steps.
    int CurrentGardenUseStoneCount = 0;   ///< Paid into this garden, all steps together.
    int CurrentGardenNeedStoneCount = 0;  ///< Still missing from this step.
    int SpeedLevel = 0;
    int CharacterId = 0;
    int ItemId = 0;
    int CurrentStageNum = 0;
    int LoseStreakCount = 0;
    bool IsAchievementReceived = false;
    std::string Name;
    int AvatarId = 0;
    bool IsShieldDamaged = false;
    int ShieldCount = 0;
    std::int64_t ApplicationPauseAt = 0;
    int UpgradeCount = 0;
    int MissionReceiveCount = 0;
    int LastSendStartStateNum = 0;
    bool IsShowUpgradeTutorial = false;
    bool IsShowMissionTutorial = false;
    bool IsShowShopTutorial = false;
    // A new object starts at 0, while the column declares 1.
    int UserLevel = 0;
    int TotalExp = 0;
    int CurrentLevelExp = 0;

    // A new field must be listed here too; without a column it is neither stored nor read back.
    TableColumns Columns() {
        return {
            {"id", &Id},
            {"dummy_str", &DummyStr},
            {"coin", &Coin},
            {"star", &Star},
            {"garden_level", &GardenLevel},
            {"garden_child_level", &GardenChildLevel},
            {"current_garden_use_stone_count", &CurrentGardenUseStoneCount},
            {"current_garden_need_stone_count", &CurrentGardenNeedStoneCount},
            {"speed_level", &SpeedLevel},
            {"character_id", &CharacterId},
            {"item_id", &ItemId},
            {"current_stage_num", &CurrentStageNum},
            {"lose_streak_count", &LoseStreakCount},
            {"is_achievement_received", &IsAchievementReceived},
            {"name", &Name},
            {"avatar_id", &AvatarId},
            {"is_shield_damaged", &IsShieldDamaged},
            {"shield_count", &ShieldCount},
            {"application_pause_at", &ApplicationPauseAt},
            {"upgrade_count", &UpgradeCount},
            {"mission_receive_count", &MissionReceiveCount},
            {"last_send_start_state_num", &LastSendStartStateNum},
            {"is_show_upgrade_tutorial", &IsShowUpgradeTutorial},
            {"is_show_mission_tutorial", &IsShowMissionTutorial},
            {"is_show_shop_tutorial", &IsShowShopTutorial},
            {"user_level", &UserLevel, "1"},
            {"total_exp", &TotalExp},
            {"current_level_exp", &CurrentLevelExp},
        };
    }
};

using PlayerHybridInfoDAO = PlayerBaseDAO<PlayerHybridInfoDTO>;

}  // namespace brisquel
