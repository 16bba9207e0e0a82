#include "data/game_master_check.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/game_master_model.h"
#include "framework/kd_text_util.h"

namespace brisquel::GameMasterCheck {
namespace {

// Found by playing two races in each mode, from a new save and from saves that had reached later stages, with each
// tuning key at 0 and left out: these are the keys with which a race stalled or could not be won by anyone.
constexpr RequiredTuning Tunings[] = {
    {"parameter", "move_speed", 1, 50, "the player's running speed: at 0 the player stands still"},
    {"parameter", "rotate_speed", 1, 200, "the player's turning speed: at 0 the player can't steer"},
    {"parameter", "limit_snow_count", 1, 10000, "the snow that the player can carry: at 0 no gimmick gets built"},
    {"parameter", "bridge_gimmick_move_speed", 1, 50, "the speed on a bridge: at 0 the player stops on it"},
    {"parameter", "skate_water_gimmick_move_speed", 1, 50, "the speed over water: at 0 the player stops on it"},
    {"parameter", "skate_magma_gimmick_move_speed", 1, 50, "the speed over magma: at 0 the player stops on it"},
    {"parameter", "circus_magma_gimmick_move_speed", 1, 50, "the speed on a tightrope: at 0 the player stops on it"},
    {"parameter", "stair_gimmick_move_speed", 1, 50, "the speed up a stair: at 0 the player stops on it"},
    {"parameter", "slope_gimmick_forward_move_speed", 1, 50, "the speed up a slope: at 0 the player stops on it"},
};

/// The finales of the hybrid stage types, by the id of a `hybrid_goal_gimmick` row; 0 races a stage without one.
constexpr std::string_view HybridGoalKeys[] = {"first_stage_goal_gimmick_id", "normal_goal_gimmick_id",
                                               "live_goal_gimmick_id", "boss_goal_gimmick_id",
                                               "time_attack_goal_gimmick_id"};

/// The problems found so far.
class Findings {
public:
    void OfTable(std::string_view table, std::string reason) { _found.push_back({std::string(table), 0, "", reason}); }
    void OfKey(std::string_view table, std::string_view key, std::string reason) {
        _found.push_back({std::string(table), 0, std::string(key), std::move(reason)});
    }
    void OfRow(std::string_view table, int id, std::string reason) {
        _found.push_back({std::string(table), id, "", std::move(reason)});
    }

    /// That the row names a row of `named` by `id`; 0 names nothing where `zeroIsNone`.
    void ExpectNamed(std::string_view table, int id, std::string_view column, const auto& named, int namedId,
                     bool zeroIsNone = false) {
        if ((zeroIsNone && namedId == 0) || named.FindById(namedId)) return;
        OfRow(table, id,
              fmt::format("its {} names {} row {}, which doesn't exist", column, named.TableName(), namedId));
    }
    /// The same for each id of a list, in which 0 stands for nothing or for the player.
    void ExpectAllNamed(std::string_view table, int id, std::string_view column, const auto& named,
                        std::string_view list) {
        for (const int namedId : KDUtil::ParseIdList(list)) ExpectNamed(table, id, column, named, namedId, true);
    }

    std::vector<MasterProblem> Take() { return std::move(_found); }

private:
    std::vector<MasterProblem> _found;
};

void CheckRowsExist(const GameMasterModel& tables, Findings& findings) {
    const std::initializer_list<const MasterTable*> needed = {&tables.Parameter, &tables.Stage, &tables.StageContent,
                                                              &tables.HybridStage};
    for (const MasterTable* table : needed) {
        if (table->Count() == 0) findings.OfTable(table->TableName(), "has no rows, and every race needs them");
    }
}

float NumberOf(const auto& table, std::string_view key, bool& isThere) {
    const auto row = std::ranges::find(table.Values(), key, &TuningRow::Keyword);
    isThere = row != table.Values().end();
    return isThere ? row->Number : 0;
}

void CheckTunings(const GameMasterModel& tables, Findings& findings) {
    for (const RequiredTuning& tuning : Tunings) {
        bool isThere = false;
        const float number = tuning.table == tables.Parameter.TableName()
                                 ? NumberOf(tables.Parameter, tuning.keyword, isThere)
                                 : NumberOf(tables.HybridParameter, tuning.keyword, isThere);
        if (!isThere) {
            findings.OfKey(tuning.table, tuning.keyword, fmt::format("is missing: {}", tuning.why));
        } else if (!(number >= tuning.least && number <= tuning.most)) {
            findings.OfKey(tuning.table, tuning.keyword,
                           fmt::format("is {}, outside {} to {}: {}", number, tuning.least, tuning.most, tuning.why));
        }
    }
    for (const std::string_view key : HybridGoalKeys) {
        bool isThere = false;
        const int id = static_cast<int>(NumberOf(tables.HybridParameter, key, isThere));
        if (id != 0 && !tables.HybridGoalGimmick.FindById(id))
            findings.OfKey(tables.HybridParameter.TableName(), key,
                           fmt::format("names hybrid_goal_gimmick row {}, which doesn't exist", id));
    }
}

/// The pieces of a course: fields, gimmicks, rides, gates and animals.
void CheckSections(const GameMasterModel& tables, const auto& sections, Findings& findings) {
    const std::string_view name = sections.TableName();
    for (const auto& row : sections.Values()) {
        findings.ExpectNamed(name, row.Id, "field_id", tables.Field, row.FieldId);
        findings.ExpectNamed(name, row.Id, "gimmick_id", tables.Gimmick, row.GimmickId);
        findings.ExpectNamed(name, row.Id, "after_gimmick_id", tables.AfterGimmick, row.AfterGimmickId, true);
        findings.ExpectAllNamed(name, row.Id, "gate_list", tables.Gate, row.GateList);
        findings.ExpectAllNamed(name, row.Id, "animal_id_list", tables.Animal, row.AnimalIdList);
    }
}

void CheckNormalStages(const GameMasterModel& tables, Findings& findings) {
    CheckSections(tables, tables.StageContent, findings);
    for (const StageContentDTO& section : tables.StageContent.Values()) {
        findings.ExpectNamed(tables.StageContent.TableName(), section.Id, "stage_id", tables.Stage, section.StageId);
    }
    for (const StageOrderDTO& order : tables.StageOrder.Values()) {
        findings.ExpectNamed(tables.StageOrder.TableName(), order.Id, "stage_id", tables.Stage, order.StageId);
    }
    const std::string_view name = tables.Stage.TableName();
    for (const StageDTO& stage : tables.Stage.Values()) {
        if (std::ranges::none_of(tables.StageContent.Values(),
                                 [&](const StageContentDTO& section) { return section.StageId == stage.Id; }))
            findings.OfRow(name, stage.Id, "has no sections in stage_content");
        findings.ExpectNamed(name, stage.Id, "bg_id", tables.Bg, stage.BgId);
        findings.ExpectNamed(name, stage.Id, "goal_gimmick_id", tables.GoalGimmick, stage.GoalGimmickId);
        findings.ExpectAllNamed(name, stage.Id, "npc_id_list", tables.Npc, stage.NpcIdList);
    }
}

void CheckStageType(std::string_view table, int id, std::string_view type, Findings& findings) {
    if (!GameMasterModel::IsHybridStageType(type))
        findings.OfRow(table, id, fmt::format("its stage_type '{}' is no stage type", type));
}

void CheckHybridStages(const GameMasterModel& tables, Findings& findings) {
    CheckSections(tables, tables.NormalStageContent, findings);
    CheckSections(tables, tables.LiveStageContent, findings);
    CheckSections(tables, tables.BossStageContent, findings);
    CheckSections(tables, tables.TimeAttackContent, findings);
    std::string_view name = tables.HybridStage.TableName();
    for (const HybridStageDTO& stage : tables.HybridStage.Values()) {
        CheckStageType(name, stage.Id, stage.StageType, findings);
        const auto sections = tables.HybridContent(stage.StageType);
        if (!tables.IsBonusStageType(stage.StageType) &&
            std::ranges::none_of(sections,
                                 [&](const HybridContentRow* row) { return row->StageId == stage.ContentId; }))
            findings.OfRow(name, stage.Id, fmt::format("its course {} has no sections", stage.ContentId));
        findings.ExpectNamed(name, stage.Id, "bg_id", tables.HybridBg, stage.BgId);
        findings.ExpectAllNamed(name, stage.Id, "npc_id_list", tables.HybridNpc, stage.NpcIdList);
        findings.ExpectAllNamed(name, stage.Id, "goal_reward_list", tables.HybridGoalReward, stage.GoalRewardList);
    }
    name = tables.HybridRandomStage.TableName();
    for (const HybridRandomStageDTO& stage : tables.HybridRandomStage.Values()) {
        CheckStageType(name, stage.Id, stage.StageType, findings);
        const auto sections = tables.HybridContent(stage.StageType);
        if (!tables.IsBonusStageType(stage.StageType) &&
            std::ranges::none_of(sections, [](const HybridContentRow* row) { return row->IsSelectRandom == 1; }))
            findings.OfRow(name, stage.Id, "its stage type has no course that may be drawn (is_select_random)");
        findings.ExpectAllNamed(name, stage.Id, "npc_id_list", tables.HybridNpc, stage.NpcIdList);
    }
    for (const HybridNpcDTO& npc : tables.HybridNpc.Values()) {
        findings.ExpectNamed(tables.HybridNpc.TableName(), npc.Id, "chara_id", tables.Character, npc.CharaId);
        findings.ExpectNamed(tables.HybridNpc.TableName(), npc.Id, "item_id", tables.Item, npc.ItemId);
    }
}

}  // namespace

std::span<const RequiredTuning> RequiredTunings() {
    return Tunings;
}

std::vector<MasterProblem> ProblemsOf(const GameMasterModel& tables) {
    Findings findings;
    CheckRowsExist(tables, findings);
    CheckTunings(tables, findings);
    CheckNormalStages(tables, findings);
    CheckHybridStages(tables, findings);
    return findings.Take();
}

}  // namespace brisquel::GameMasterCheck

namespace brisquel {

std::string MasterProblem::Describe() const {
    if (!keyword.empty()) return fmt::format("{} {}: {}", table, keyword, reason);
    if (rowId != 0) return fmt::format("{} row {}: {}", table, rowId, reason);
    return fmt::format("{}: {}", table, reason);
}

}  // namespace brisquel
