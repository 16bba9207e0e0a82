#pragma once

#include "data/game_master_check.h"
#include "data/master/ab_test.h"
#include "data/master/after_gimmick.h"
#include "data/master/animal.h"
#include "data/master/bg.h"
#include "data/master/boss_stage_content.h"
#include "data/master/box_coin.h"
#include "data/master/character.h"
#include "data/master/field.h"
#include "data/master/gacha.h"
#include "data/master/garden.h"
#include "data/master/gate.h"
#include "data/master/gdpr_partner_link.h"
#include "data/master/gimmick.h"
#include "data/master/goal_gimmick.h"
#include "data/master/hybrid_bg.h"
#include "data/master/hybrid_goal_gimmick.h"
#include "data/master/hybrid_goal_reward.h"
#include "data/master/hybrid_league.h"
#include "data/master/hybrid_lose_npc.h"
#include "data/master/hybrid_mission.h"
#include "data/master/hybrid_npc.h"
#include "data/master/hybrid_npc_ranking.h"
#include "data/master/hybrid_parameter.h"
#include "data/master/hybrid_random_stage.h"
#include "data/master/hybrid_stage.h"
#include "data/master/iap_product.h"
#include "data/master/item.h"
#include "data/master/live_stage_content.h"
#include "data/master/normal_stage_content.h"
#include "data/master/npc.h"
#include "data/master/npc_name.h"
#include "data/master/parameter.h"
#include "data/master/push.h"
#include "data/master/sdk_ids.h"
#include "data/master/shop_coin.h"
#include "data/master/skin.h"
#include "data/master/stage.h"
#include "data/master/stage_content.h"
#include "data/master/stage_order.h"
#include "data/master/tenjin_event.h"
#include "data/master/time_attack_content.h"
#include "data/master/upgrade_character.h"
#include "data/master/upgrade_item.h"
#include "data/master/upgrade_speed.h"
#include "data/master/user_level.h"
#include "data/master/word.h"
#include "data/master_model.h"

namespace brisquel {

/// The tables that make the game: tuning, texts, courses, opponents and economy. A document is taken, and stored tables
/// are read back, only if the tables pass `GameMasterCheck`, so that every race and screen can be made of them.
class GameMasterModel final : public MasterModel {
public:
    GameMasterModel();
    ~GameMasterModel() override;

    std::vector<MasterTable*> Tables() override;

    /// What would keep the tables from making every race once the document were taken; one problem when the document
    /// can't be read at all.
    std::vector<MasterProblem> ProblemsWith(const MasterDocument& document);

    /// The table of that name, or null.
    const MasterTable* FindTable(std::string_view name) const;

    /// Whether a hybrid stage may name the type.
    static bool IsHybridStageType(std::string_view type);
    /// Whether a stage of the type is raced without sections.
    static bool IsBonusStageType(std::string_view type);
    /// The sections of the hybrid courses of a stage type. A type that is none reads as "Normal"; "Bonus" has none.
    std::vector<const HybridContentRow*> HybridContent(std::string_view type) const;

    WordDAO Word;
    ParameterDAO Parameter;
    AbTestDAO AbTest;
    SdkIdsDAO SdkIds;
    TenjinEventDAO TenjinEvent;
    PushDAO Push;
    IapProductDAO IapProduct;
    StageOrderDAO StageOrder;
    StageDAO Stage;
    StageContentDAO StageContent;
    FieldDAO Field;
    GimmickDAO Gimmick;
    AfterGimmickDAO AfterGimmick;
    GoalGimmickDAO GoalGimmick;
    AnimalDAO Animal;
    GateDAO Gate;
    NpcDAO Npc;
    NpcNameDAO NpcName;
    BgDAO Bg;
    SkinDAO Skin;
    BoxCoinDAO BoxCoin;
    GdprPartnerLinkDAO GdprPartnerLink;
    HybridParameterDAO HybridParameter;
    HybridStageDAO HybridStage;
    HybridRandomStageDAO HybridRandomStage;
    HybridNpcDAO HybridNpc;
    HybridLoseNpcDAO HybridLoseNpc;
    NormalStageContentDAO NormalStageContent;
    LiveStageContentDAO LiveStageContent;
    BossStageContentDAO BossStageContent;
    TimeAttackContentDAO TimeAttackContent;
    HybridGoalGimmickDAO HybridGoalGimmick;
    HybridGoalRewardDAO HybridGoalReward;
    HybridBgDAO HybridBg;
    GardenDAO Garden;
    UserLevelDAO UserLevel;
    CharacterDAO Character;
    UpgradeCharacterDAO UpgradeCharacter;
    ItemDAO Item;
    UpgradeItemDAO UpgradeItem;
    UpgradeSpeedDAO UpgradeSpeed;
    HybridNpcRankingDAO HybridNpcRanking;
    HybridLeagueDAO HybridLeague;
    HybridMissionDAO HybridMission;
    ShopCoinDAO ShopCoin;
    GachaDAO Gacha;

private:
    bool Accepts(const NewRows& newRows) const override;
    bool IsSound() const override;
    std::vector<MasterProblem> ProblemsWith(const NewRows& newRows) const;
};

}  // namespace brisquel
