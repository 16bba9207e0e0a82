/*
 * Judges a set of tables with `GameMasterCheck` before the live model takes it, and finds the
 * sections of hybrid courses by stage type. A document is converted to rows, merged with the rows
 * already held into a candidate model, and that candidate is checked. `Accepts` and `IsSound`
 * reduce the same check to yes or no, the first for new rows, the second for the tables as they
 * stand. The order of `Tables()` is what pairs the two models.
 */
#include "data/game_master_model.h"

namespace brisquel {
namespace {

// Needs a DTO derived from `HybridContentRow`, since each row's address is kept as a pointer to
// that base. No row is copied, so the pointers hold only while the table keeps its rows in place.
template <class DTO>
std::vector<const HybridContentRow*> RowsOf(const MasterDAO<DTO>& table) {
    std::vector<const HybridContentRow*> rows;
    for (const DTO& row : table.Values()) rows.push_back(&row);
    return rows;
}

/// The stage types that are raced over sections of a table of their own; the first is the one taken for a type that
/// is none of them.
struct CourseType {
    std::string_view name;
    std::vector<const HybridContentRow*> (*rows)(const GameMasterModel&);
};
// "Bonus" is left out because it has no sections; `IsHybridStageType` and `HybridContent` each
// handle it before they search here.
constexpr CourseType CourseTypes[] = {
    {"Normal", [](const GameMasterModel& tables) { return RowsOf(tables.NormalStageContent); }},
    {"Live", [](const GameMasterModel& tables) { return RowsOf(tables.LiveStageContent); }},
    {"Boss", [](const GameMasterModel& tables) { return RowsOf(tables.BossStageContent); }},
    {"TimeAttack", [](const GameMasterModel& tables) { return RowsOf(tables.TimeAttackContent); }},
};

}  // namespace

// Out of line, so that the DAO templates are instantiated here and not in every reader.
GameMasterModel::GameMasterModel() = default;
GameMasterModel::~GameMasterModel() = default;

// `ProblemsWith` pairs two models by position in this list. A table left out would be neither
// copied nor filled in the candidate, and so be checked as empty.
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

std::vector<MasterProblem> GameMasterModel::ProblemsWith(const MasterDocument& document) {
    const std::optional<NewRows> newRows = Convert(document);
    if (!newRows) return {{.reason = "a table of the document can't be read"}};
    return ProblemsWith(*newRows);
}

// The tables are put together as they would end up, in a model of their own, so that nothing changes here until they
// have passed.
std::vector<MasterProblem> GameMasterModel::ProblemsWith(const NewRows& newRows) const {
    GameMasterModel candidate;
    const std::vector<const MasterTable*> mine = ReadOnlyTables();
    const std::vector<MasterTable*> theirs = candidate.Tables();
    for (std::size_t index = 0; index < mine.size(); ++index) {
        const auto rows = newRows.find(mine[index]->TableName());
        if (rows == newRows.end()) {
            // A document may hold only some tables: with just "gacha" in it, the new gacha rows
            // are checked against the current rows of all the others.
            mine[index]->CopyRowsTo(*theirs[index]);
        } else {
            theirs[index]->Cache(rows->second);
        }
    }
    return GameMasterCheck::ProblemsOf(candidate);
}

bool GameMasterModel::Accepts(const NewRows& newRows) const {
    return ProblemsWith(newRows).empty();
}

bool GameMasterModel::IsSound() const {
    return GameMasterCheck::ProblemsOf(*this).empty();
}

const MasterTable* GameMasterModel::FindTable(std::string_view name) const {
    for (const MasterTable* table : ReadOnlyTables()) {
        if (table->TableName() == name) return table;
    }
    return nullptr;
}

bool GameMasterModel::IsHybridStageType(std::string_view type) {
    return IsBonusStageType(type) || std::ranges::count(CourseTypes, type, &CourseType::name) > 0;
}

bool GameMasterModel::IsBonusStageType(std::string_view type) {
    return type == "Bonus";
}

std::vector<const HybridContentRow*> GameMasterModel::HybridContent(std::string_view type) const {
    // Must come before the search, which would not find "Bonus" and would fall back to the
    // "Normal" sections.
    if (IsBonusStageType(type)) return {};
    // Names must match exactly: "Boss" gives the boss sections, while "boss" is not found and
    // gives those of "Normal".
    const auto course = std::ranges::find(CourseTypes, type, &CourseType::name);
    return (course == std::end(CourseTypes) ? CourseTypes[0] : *course).rows(*this);
}

}  // namespace brisquel
