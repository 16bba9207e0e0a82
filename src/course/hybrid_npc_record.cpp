/*
 * Works out the values an opponent races with in a hybrid race. MakeHybridNpcRecord multiplies the
 * player's values by the rates of one opponent row, has EaseAfterLosses multiply the result by
 * rates picked by the losing streak, and has KeepWithinLimits bound it. The limits come last so
 * that neither set of rates can push a value past them. SwapCharacter works on the player's values
 * themselves, before they are turned into a record.
 */
#include "course/hybrid_npc_record.h"

#include "data/db_model.h"
#include "data/master/character.h"
#include "data/master/hybrid_lose_npc.h"
#include "data/master/hybrid_npc.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "services/hybrid_player_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

// Snow counts are whole numbers, so the fraction is cut off: 50 at a rate of 0.75 gives 37, not
// 38. Easing scales the cut number again, so the fraction is lost before the second rate applies.
int Scaled(int count, float rate) {
    return TruncateToInt(rate * static_cast<float>(count));
}

// All three snow counts are shares of the player's LimitSnowCount. The last four values come
// straight from the row and don't follow the player.
NpcDTO FromRow(const HybridNpcDTO& row, const HybridPlayerParam& param) {
    return {.ResearchMinSnowCount = Scaled(param.LimitSnowCount, row.ResearchMinSnowCountRate),
            .ResearchMaxSnowCount = Scaled(param.LimitSnowCount, row.ResearchMaxSnowCountRate),
            .LimitSnowCount = Scaled(param.LimitSnowCount, row.LimitSnowCountRate),
            .MoveSpeed = param.MoveSpeed * row.MoveSpeedRate,
            .RotateSpeed = param.RotateSpeed * row.RotateSpeedRate,
            .SnowIncreaseDistance = param.SnowIncreaseDistance * row.SnowIncreaseDistanceRate,
            .SnowReductionDistance = row.SnowReductionDistance,
            .ChangeDirectionSpeed = row.ChangeDirectionSpeed,
            .ChaseProbability = row.ChaseProbability,
            .NextGimmickMoveLimit = row.NextGimmickMoveLimit};
}

void EaseAfterLosses(NpcDTO& record) {
    const int streak = Service::HybridPlayer()->LoseStreakCount();
    const HybridLoseNpcDAO& table = GD::M().Game.HybridLoseNpc;
    // The check for an empty table also keeps the call to back() below valid.
    if (streak == 0 || table.Values().empty()) return;
    const HybridLoseNpcDTO* found = table.FindById(streak);
    // A streak without a row of its own takes the last row: with rows 1 to 5, a streak of 8 is
    // eased by row 5.
    const HybridLoseNpcDTO& row = found ? *found : table.Values().back();
    record.ResearchMinSnowCount = Scaled(record.ResearchMinSnowCount, row.ResearchMinSnowCountLoseRate);
    record.ResearchMaxSnowCount = Scaled(record.ResearchMaxSnowCount, row.ResearchMaxSnowCountLoseRate);
    record.LimitSnowCount = Scaled(record.LimitSnowCount, row.LimitSnowCountLoseRate);
    record.MoveSpeed *= row.MoveSpeedLoseRate;
    record.RotateSpeed *= row.RotateSpeedLoseRate;
    record.SnowIncreaseDistance *= row.SnowIncreaseDistanceLoseRate;
}

void KeepWithinLimits(NpcDTO& record) {
    const HybridParameterService& tuning = *Service::HybridParam();
    // One floor serves both research counts, so a minimum that was no larger than its maximum
    // stays that way.
    const int leastResearch = tuning.GetInt("min_npc_research_snow_count");
    record.ResearchMinSnowCount = std::max(record.ResearchMinSnowCount, leastResearch);
    record.ResearchMaxSnowCount = std::max(record.ResearchMaxSnowCount, leastResearch);
    record.LimitSnowCount = std::max(record.LimitSnowCount, tuning.GetInt("min_npc_limit_snow_count"));
    record.MoveSpeed = std::max(record.MoveSpeed, tuning.GetParam("min_npc_move_speed"));
    record.RotateSpeed = std::max(record.RotateSpeed, tuning.GetParam("min_npc_rotate_speed"));
    // This value has a ceiling where the others have a floor.
    record.SnowIncreaseDistance =
        std::min(record.SnowIncreaseDistance, tuning.GetParam("max_npc_snow_increase_distance"));
}

}  // namespace

HybridPlayerParam SwapCharacter(HybridPlayerParam param, const CharacterDTO* from, const CharacterDTO* to) {
    if (!from || !to) return param;
    // Dividing by the old rate gives the bare speed: 6 at a rate of 1.2 is 5, and a new rate of
    // 1.5 makes it 7.5. An old rate of zero can't be divided out, so the speed then stays.
    if (from->SpeedRate > 0) param.MoveSpeed = param.MoveSpeed / from->SpeedRate * to->SpeedRate;
    // This rate works the other way round, a higher one giving a shorter distance, so the new rate
    // is the divisor and the one to check. A distance of 2 going from rate 1.5 to 2 becomes 1.5.
    if (to->IncreaseDistanceRate > 0) {
        param.SnowIncreaseDistance = param.SnowIncreaseDistance * from->IncreaseDistanceRate / to->IncreaseDistanceRate;
    }
    return param;
}

NpcDTO MakeHybridNpcRecord(int npcId, const HybridPlayerParam& param) {
    const HybridNpcDAO& table = GD::M().Game.HybridNpc;
    const HybridNpcDTO* row = table.FindById(npcId);
    // An unknown id borrows a random row, so two calls with the same id may give different
    // records.
    if (!row) row = LinqExt::RandomAt(table.Values());
    NpcDTO record = row ? FromRow(*row, param) : NpcDTO();
    // The record keeps the id that was asked for, even when its values come from another row.
    record.Id = npcId;
    EaseAfterLosses(record);
    KeepWithinLimits(record);
    return record;
}

}  // namespace brisquel
