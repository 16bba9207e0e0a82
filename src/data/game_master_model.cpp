#include "data/game_master_model.h"

namespace brisquel {

// Out of line, so that the DAO templates are instantiated here and not in every reader.
GameMasterModel::GameMasterModel() = default;
GameMasterModel::~GameMasterModel() = default;

std::vector<MasterTable*> GameMasterModel::Tables() {
    return {&Word,
            &Parameter,
            &AbTest,
            &SdkIds,
            &TenjinEvent,
            &Push,
            &IapProduct,
            &StageOrder,
            &Stage,
            &StageContent,
            &Field,
            &Gimmick,
            &AfterGimmick,
            &GoalGimmick,
            &Animal,
            &Gate,
            &Npc,
            &NpcName,
            &Bg,
            &Skin,
            &BoxCoin,
            &GdprPartnerLink,
            &HybridParameter,
            &HybridStage,
            &HybridRandomStage,
            &HybridNpc,
            &HybridLoseNpc,
            &NormalStageContent,
            &LiveStageContent,
            &BossStageContent,
            &TimeAttackContent,
            &HybridGoalGimmick,
            &HybridGoalReward,
            &HybridBg,
            &Garden,
            &UserLevel,
            &Character,
            &UpgradeCharacter,
            &Item,
            &UpgradeItem,
            &UpgradeSpeed,
            &HybridNpcRanking,
            &HybridLeague,
            &HybridMission,
            &ShopCoin,
            &Gacha};
}

// The player's speeds are tuning values: a table that gives none leaves the player standing, in a race that never
// ends. Without stages or their sections the normal mode, where every start ends, has no course: each race is won as it
// starts, and where one race follows another by itself the player never gets home again. The game plays on without the
// rows of any other table.
bool GameMasterModel::Accepts(const NewRows& newRows) const {
    return EndsUpWithSoundRows(newRows, Parameter) && EndsUpWithSoundRows(newRows, Stage) &&
           EndsUpWithSoundRows(newRows, StageContent);
}

}  // namespace brisquel
