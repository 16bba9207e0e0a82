/*
 * Looks through the loaded game master tables for values that would spoil a race, and gathers a
 * readable problem for each one. It checks that the essential tables have rows, that tuning
 * numbers lie in their ranges, and that ids named by one row exist in the table they point to. The
 * checks only read the tables and add to one shared list, and none stops at a problem, so a single
 * pass reports them all. Each problem is tied to a table, a key or a row, which decides how it is
 * worded.
 */
#include "data/game_master_check.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/game_master_model.h"
#include "framework/kd_text_util.h"
#include "framework/numbers.h"

namespace brisquel::GameMasterCheck {
namespace {

// Found by playing two races in each mode, from a new save and from saves that had reached later stages, with each
// tuning key at 0 and left out, and with the wild values of the tables trial: outside these ranges a race stalled, or
// nobody could win it. The ends of each range were played the same way.
constexpr float Most = 2147483647.0F;
// These phrases end the sentence that OutOfRange builds, so each has to fit its end of the range:
// a "below" phrase goes with the least value, an "above" phrase with the most.
constexpr std::string_view NotNegative = "it can't be negative";
constexpr std::string_view TooSoon = "above it a race is over too soon to be a contest";
constexpr std::string_view StopsOnIt = "below it the player stops on it";
constexpr std::string_view WaitsForIt = "above it the race waits for it";
constexpr std::string_view Sticks = "above it the snowball sticks";
constexpr std::string_view HoundsRacers = "above it the animal hounds the racers";
// Each entry gives the table, the key or column, the least and the most allowed, whether it must
// be present, what it is, and the reasons for the low and the high end. In the two tuning tables
// the name is looked up as a key; in others it is a column, checked in every row. The flag for
// being present is read only for tuning keys.
constexpr NeededNumber Numbers[] = {
    {"parameter", "move_speed", 1, 50, true, "the player's running speed", "below it the player stands still", TooSoon},
    {"parameter", "rotate_speed", 1, 200, true, "the player's turning speed", "below it the player can't steer",
     "above it the player whirls round at a touch of the stick"},
    {"parameter", "limit_snow_count", 1, Most, true, "the snow that the player can carry",
     "below it nothing gets built", ""},
    {"parameter", "bridge_gimmick_move_speed", 1, 50, true, "the speed on a bridge", StopsOnIt, TooSoon},
    {"parameter", "skate_water_gimmick_move_speed", 1, 50, true, "the speed over water", StopsOnIt, TooSoon},
    {"parameter", "skate_magma_gimmick_move_speed", 1, 50, true, "the speed over magma", StopsOnIt, TooSoon},
    {"parameter", "circus_magma_gimmick_move_speed", 1, 50, true, "the speed on a tightrope", StopsOnIt, TooSoon},
    {"parameter", "stair_gimmick_move_speed", 1, 50, true, "the speed up a stair", StopsOnIt, TooSoon},
    {"parameter", "slope_gimmick_forward_move_speed", 1, 50, true, "the speed up a slope", StopsOnIt, TooSoon},
    {"parameter", "snow_increase_distance", 0, 2, false, "the distance run for each snow", NotNegative,
     "above it the snow comes too slowly"},
    {"parameter", "snow_ball_default_scale", 0, 3, false, "the size of an empty snowball", NotNegative, Sticks},
    {"parameter", "snow_ball_scale_diff", 0, 0.5F, false, "the growth of a snowball with each snow", NotNegative,
     Sticks},
    {"parameter", "ski_jump_power", -1000, 1000, false, "the height of a ski jump",
     "below it the racer is thrown off the course", "above it the racer flies off the course"},
    {"parameter", "trolley_jump_power", -1000, 1000, false, "the height of a trolley's jump",
     "below it the trolley is thrown off the course", "above it the trolley flies off the course"},
    {"parameter", "ski_jump_duration", 0, 10, false, "the seconds of a ski jump", NotNegative,
     "above it the race waits for the landing"},
    {"parameter", "trolley_first_duration", 0, 10, false, "the seconds of a trolley's run", NotNegative, WaitsForIt},
    {"parameter", "trolley_middle_duration", 0, 10, false, "the seconds of a trolley's run", NotNegative, WaitsForIt},
    {"parameter", "trolley_last_duration", 0, 10, false, "the seconds of a trolley's run", NotNegative, WaitsForIt},
    {"parameter", "trolley_jump_duration", 0, 10, false, "the seconds of a trolley's jump", NotNegative, WaitsForIt},
    {"hybrid_parameter", "goal_snow_use_time_per_level", 0, 1, false,
     "the seconds of the stone-garden finale for each level", NotNegative, WaitsForIt},
    {"parameter", "positive_animal_speed", 0, 15, false, "the speed of an animal that helps", NotNegative,
     HoundsRacers},
    {"parameter", "negative_animal_speed", 0, 15, false, "the speed of an animal that hinders", NotNegative,
     HoundsRacers},
    {"npc", "move_speed", 0, 15, false, "an opponent's running speed", NotNegative,
     "above it, with fast animals, a race may never end"},
    {"upgrade_character", "speed", 1, 50, false, "the hybrid player's running speed",
     "below it the player stands still", TooSoon},
    {"upgrade_character", "increase_rate", 0, 10, false, "the hybrid player's distance per snow", NotNegative,
     "above it no snow comes"},
    {"upgrade_item", "power", 1, Most, false, "the snow that the hybrid player can carry",
     "below it nothing gets built", ""},
};

/// The finales of the hybrid stage types, by the id of a `hybrid_goal_gimmick` row; 0 races a stage without one.
constexpr std::string_view HybridGoalKeys[] = {"first_stage_goal_gimmick_id", "normal_goal_gimmick_id",
                                               "live_goal_gimmick_id", "boss_goal_gimmick_id",
                                               "time_attack_goal_gimmick_id"};

/// The problems found so far.
class Findings {
public:
    // Row id 0 with an empty keyword marks a problem of the table as a whole;
    // MasterProblem::Describe tells the kinds apart by these two fields.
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
        // Without `zeroIsNone`, 0 is looked up like any other id, and is reported if no row has
        // it.
        if ((zeroIsNone && namedId == 0) || named.FindById(namedId)) return;
        OfRow(table, id,
              fmt::format("its {} names {} row {}, which doesn't exist", column, named.TableName(), namedId));
    }
    /// The same for each id of a list, in which 0 stands for nothing or for the player.
    void ExpectAllNamed(std::string_view table, int id, std::string_view column, const auto& named,
                        std::string_view list) {
        // For a list of 0, 3 and 5, the 0 is passed over and rows 3 and 5 are looked up. An
        // unknown id that stands twice in the list is reported twice.
        for (const int namedId : KDUtil::ParseIdList(list)) ExpectNamed(table, id, column, named, namedId, true);
    }
    /// That a list of lanes names the opponents' rows, and the player's lane, 0, once: without it the race has no
    /// player, and waits on the opponents alone.
    void ExpectRoster(std::string_view table, int id, const auto& named, std::string_view list) {
        ExpectAllNamed(table, id, "npc_id_list", named, list);
        // Lanes 1, 2, 3 count no player and lanes 0, 0, 1 count two, so both are reported.
        // ExpectAllNamed passes over every 0, which is why the count is taken separately.
        if (std::ranges::count(KDUtil::ParseIdList(list), 0) != 1)
            OfRow(table, id, fmt::format("its npc_id_list '{}' doesn't give the player (0) one lane", list));
    }

    // Moves the list out, so it is meant to be called once, after the last check.
    std::vector<MasterProblem> Take() { return std::move(_found); }

private:
    std::vector<MasterProblem> _found;
};

void CheckRowsExist(const GameMasterModel& tables, Findings& findings) {
    // Pointers to the common base let tables with different row types share one loop. Other tables
    // may be empty without a report here; a row that names something in them is reported by the
    // reference checks instead.
    const std::initializer_list<const MasterTable*> needed = {&tables.Parameter, &tables.Stage, &tables.StageContent,
                                                              &tables.HybridStage};
    for (const MasterTable* table : needed) {
        if (table->Count() == 0) findings.OfTable(table->TableName(), "has no rows, and every race needs them");
    }
}

// A template, because the two tuning tables are of different types, while their rows share
// TuningRow. If a key occurs twice, the first row counts. The pointer leads into the table, so it
// holds only as long as the table's rows stay unchanged.
const TuningRow* RowOf(const auto& table, std::string_view key) {
    const auto row = std::ranges::find(table.Values(), key, &TuningRow::Keyword);
    return row == table.Values().end() ? nullptr : &*row;
}

const TuningRow* TuningRowOf(const GameMasterModel& tables, std::string_view table, std::string_view key) {
    // Any name other than the parameter table's leads to the hybrid one, so callers must first
    // make sure that it is a tuning table, as CheckNumbers does.
    return table == tables.Parameter.TableName() ? RowOf(tables.Parameter, key) : RowOf(tables.HybridParameter, key);
}

bool IsInRange(const NeededNumber& needed, float number) {
    // Both ends are allowed: for 1 to 50, both 1 and 50 pass. NaN fails either comparison and so
    // counts as outside.
    return number >= needed.least && number <= needed.most;
}

/// As "is 60, outside 1 to 50: the player's running speed: above it …", with the reason for the end that it is past.
std::string OutOfRange(const NeededNumber& needed, float number) {
    // A range that is open at the top names only its least value: a snow limit of 0 reads "is 0,
    // where it must be at least 1", where "outside 1 to" a huge number would tell the reader
    // little.
    const std::string range = needed.most == Most ? fmt::format("where it must be at least {}", needed.least)
                                                  : fmt::format("outside {} to {}", needed.least, needed.most);
    // Called only for a number already found outside its range, so one that isn't below the least
    // is taken to be past the most.
    const std::string_view reason = number < needed.least ? needed.belowLeast : needed.aboveMost;
    return fmt::format("is {}, {}: {}: {}", number, range, needed.what, reason);
}

void CheckTuning(const GameMasterModel& tables, const NeededNumber& needed, Findings& findings) {
    const TuningRow* row = TuningRowOf(tables, needed.table, needed.name);
    // A missing key borrows the reason for too low a value: without move_speed, the report says
    // that the player stands still. A key that isn't required may be absent without a report.
    if (!row && needed.isRequired)
        findings.OfKey(needed.table, needed.name, fmt::format("is missing: {}: {}", needed.what, needed.belowLeast));
    if (row && !IsInRange(needed, row->Number))
        findings.OfKey(needed.table, needed.name, OutOfRange(needed, row->Number));
}

void CheckColumn(const GameMasterModel& tables, const NeededNumber& needed, Findings& findings) {
    // The table named in `Numbers` has to exist, as the result of FindTable is used at once. One
    // entry can give many problems, one for each row whose cell is out of range.
    for (const auto& [id, cell] : tables.FindTable(needed.table)->ColumnOfRows(needed.name)) {
        // The column has to be numeric, since `std::get` throws on a cell of any other kind. The
        // largest int, 2147483647, becomes 2147483648 as a float, but `Most` rounds to the same
        // float, so it still passes.
        const float number = std::holds_alternative<double>(cell) ? static_cast<float>(std::get<double>(cell))
                                                                  : static_cast<float>(std::get<std::int64_t>(cell));
        if (!IsInRange(needed, number))
            findings.OfRow(needed.table, id, "its " + std::string(needed.name) + " " + OutOfRange(needed, number));
    }
}

void CheckNumbers(const GameMasterModel& tables, Findings& findings) {
    for (const NeededNumber& needed : Numbers) {
        // A tuning table holds one number in each row, found by its key; in the other tables a
        // number is a column that every row has.
        if (IsTuningTable(needed.table)) {
            CheckTuning(tables, needed, findings);
        } else {
            CheckColumn(tables, needed, findings);
        }
    }
    for (const std::string_view key : HybridGoalKeys) {
        const TuningRow* row = RowOf(tables.HybridParameter, key);
        // A missing key counts as 0, which names no finale, so these keys may be left out. The
        // number is stored as a float and has to become a whole id before the lookup.
        const int id = row ? TruncateToInt(row->Number) : 0;
        if (id != 0 && !tables.HybridGoalGimmick.FindById(id))
            findings.OfKey(tables.HybridParameter.TableName(), key,
                           fmt::format("names hybrid_goal_gimmick row {}, which doesn't exist", id));
    }
}

/// The pieces of a course: fields, gimmicks, rides, gates and animals.
void CheckSections(const GameMasterModel& tables, const auto& sections, Findings& findings) {
    // A template, so that the normal stages and the four hybrid content tables, each with its own
    // row type, go through the same checks. The table's own name goes into each report.
    const std::string_view name = sections.TableName();
    for (const auto& row : sections.Values()) {
        findings.ExpectNamed(name, row.Id, "field_id", tables.Field, row.FieldId);
        findings.ExpectNamed(name, row.Id, "gimmick_id", tables.Gimmick, row.GimmickId);
        // Only this single id may be 0 for none; a field_id or gimmick_id of 0 has to name a real
        // row. In the two lists below, 0 is passed over as well.
        findings.ExpectNamed(name, row.Id, "after_gimmick_id", tables.AfterGimmick, row.AfterGimmickId, true);
        findings.ExpectAllNamed(name, row.Id, "gate_list", tables.Gate, row.GateList);
        findings.ExpectAllNamed(name, row.Id, "animal_id_list", tables.Animal, row.AnimalIdList);
    }
}

void CheckNormalStages(const GameMasterModel& tables, Findings& findings) {
    CheckSections(tables, tables.StageContent, findings);
    // The link between stages and sections is checked from both sides: here, that each section
    // belongs to an existing stage, and further down, that each stage has at least one section.
    // Either can fail while the other holds.
    for (const StageContentDTO& section : tables.StageContent.Values()) {
        findings.ExpectNamed(tables.StageContent.TableName(), section.Id, "stage_id", tables.Stage, section.StageId);
    }
    for (const StageOrderDTO& order : tables.StageOrder.Values()) {
        findings.ExpectNamed(tables.StageOrder.TableName(), order.Id, "stage_id", tables.Stage, order.StageId);
    }
    const std::string_view name = tables.Stage.TableName();
    for (const StageDTO& stage : tables.Stage.Values()) {
        // Searches all sections again for each stage, so the work grows with stages times
        // sections. One matching section is enough.
        if (std::ranges::none_of(tables.StageContent.Values(),
                                 [&](const StageContentDTO& section) { return section.StageId == stage.Id; }))
            findings.OfRow(name, stage.Id, "has no sections in stage_content");
        findings.ExpectNamed(name, stage.Id, "bg_id", tables.Bg, stage.BgId);
        findings.ExpectNamed(name, stage.Id, "goal_gimmick_id", tables.GoalGimmick, stage.GoalGimmickId);
        findings.ExpectRoster(name, stage.Id, tables.Npc, stage.NpcIdList);
    }
}

// Only reports: the callers go on with the same row, so one bad type doesn't hide that row's other
// problems.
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
        // The stage type picks the content table, and its sections come as pointers to the common
        // HybridContentRow, so one search serves every type.
        const auto sections = tables.HybridContent(stage.StageType);
        // A course is matched by number: a stage with ContentId 4 needs a section whose StageId is
        // 4. Bonus stage types are let off, as they need no sections here.
        if (!tables.IsBonusStageType(stage.StageType) &&
            std::ranges::none_of(sections,
                                 [&](const HybridContentRow* row) { return row->StageId == stage.ContentId; }))
            findings.OfRow(name, stage.Id, fmt::format("its course {} has no sections", stage.ContentId));
        findings.ExpectNamed(name, stage.Id, "bg_id", tables.HybridBg, stage.BgId);
        findings.ExpectRoster(name, stage.Id, tables.HybridNpc, stage.NpcIdList);
        findings.ExpectAllNamed(name, stage.Id, "goal_reward_list", tables.HybridGoalReward, stage.GoalRewardList);
    }
    name = tables.HybridRandomStage.TableName();
    for (const HybridRandomStageDTO& stage : tables.HybridRandomStage.Values()) {
        CheckStageType(name, stage.Id, stage.StageType, findings);
        const auto sections = tables.HybridContent(stage.StageType);
        // A random stage names no course of its own, so it is enough that one section of its type
        // can be drawn. Only the exact value 1 marks such a section; 0, 2 or any other number
        // doesn't count.
        if (!tables.IsBonusStageType(stage.StageType) &&
            std::ranges::none_of(sections, [](const HybridContentRow* row) { return row->IsSelectRandom == 1; }))
            findings.OfRow(name, stage.Id, "its stage type has no course that may be drawn (is_select_random)");
        findings.ExpectRoster(name, stage.Id, tables.HybridNpc, stage.NpcIdList);
    }
    for (const HybridNpcDTO& npc : tables.HybridNpc.Values()) {
        // Neither id may be 0 for none: each opponent needs an existing character and an existing
        // item.
        findings.ExpectNamed(tables.HybridNpc.TableName(), npc.Id, "chara_id", tables.Character, npc.CharaId);
        findings.ExpectNamed(tables.HybridNpc.TableName(), npc.Id, "item_id", tables.Item, npc.ItemId);
    }
}

}  // namespace

// The span looks into a constant array that lives as long as the program, so callers may keep it.
std::span<const NeededNumber> NeededNumbers() {
    return Numbers;
}

bool IsTuningTable(std::string_view table) {
    // CheckNumbers chooses between key and column by this answer, so a tuning table that isn't
    // named here would have its keys looked up as columns.
    return table == ParameterDTO::TableName || table == HybridParameterDTO::TableName;
}

// Problems come in the order of the checks: missing rows, numbers, normal stages, hybrid stages.
// An empty result means that none of these checks found anything.
std::vector<MasterProblem> ProblemsOf(const GameMasterModel& tables) {
    Findings findings;
    CheckRowsExist(tables, findings);
    CheckNumbers(tables, findings);
    CheckNormalStages(tables, findings);
    CheckHybridStages(tables, findings);
    return findings.Take();
}

}  // namespace brisquel::GameMasterCheck

namespace brisquel {

std::string MasterProblem::Describe() const {
    // The keyword is tested first, because a problem with a key has row id 0 and would otherwise
    // read as one of the whole table. A key gives "parameter move_speed: is 60, …", and a row
    // gives "npc row 3: its move_speed is 20, …".
    if (!keyword.empty()) return fmt::format("{} {}: {}", table, keyword, reason);
    if (rowId != 0) return fmt::format("{} row {}: {}", table, rowId, reason);
    return fmt::format("{}: {}", table, reason);
}

}  // namespace brisquel
