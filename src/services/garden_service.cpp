/*
 * Pays a race's stones into the garden and moves it forward. CalculateStone spends the stones step
 * by step. Each completed step earns stars and draws a new need, and the last step of a garden
 * raises the garden level, which triggers the unlock checks and the bonus race. Progress lives in
 * the player_hybrid_info row and is read afresh after each change, so the order of the calls
 * matters.
 */
#include "services/garden_service.h"

#include "data/db_model.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "platform/analytics_service.h"
#include "services/chara_service.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_player_service.h"
#include "services/item_service.h"
#include "services/mission_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float StarSpread = 0.1f;
constexpr float NeedSpread = 0.05f;
/// Far beyond any real payment; a wild number in a table must not freeze the game.
constexpr int MaxStepsAtOnce = 5000;

using Row = PlayerHybridInfoDTO;

PlayerHybridInfoDAO& Table() {
    return GD::M().Player.PlayerHybridInfo;
}

const Row& Progress() {
    return *Table().Value();
}

/// One step's part of a garden's total, more or less.
int StepShare(int total, float spread) {
    // The division drops the remainder: a total of 103 gives a share of 20, which StarSpread then
    // varies between 18 and 22.
    const int share = total / GardenService::MaxGardenChildLevelCount;
    return TruncateToInt(Random::Range(1 - spread, 1 + spread) * static_cast<float>(share));
}

}  // namespace

void GardenService::CalculateStone(int stones) {
    const SaveBatch batch;
    PrevGardenLevel = Progress().GardenLevel;
    PrevGardenChildLevel = Progress().GardenChildLevel;

    // A negative payment counts as 0, so it cannot raise the need.
    stones = std::max(stones, 0);
    for (int steps = 0; steps < MaxStepsAtOnce; ++steps) {
        // The stored need is what the step still lacks. With a need of 10, 25 stones complete the
        // step and leave 15. If the next need is 20, the 15 are paid in and the need drops to 5.
        const int need = Progress().CurrentGardenNeedStoneCount;
        const int paid = std::min(stones, need);
        AddUseStoneCount(paid);
        Service::Mission()->AddMissionProgressByCount(MissionType::CollectionStoneCount, paid);
        // An exact payment goes one round further with 0 stones and ends here, which works because
        // a new need is at least 1.
        if (paid < need) return MinusNeedStoneCount(paid);

        // The garden has to move on before the need is drawn, or the first step of a new garden
        // would be priced by the old one.
        CheckAddGardenLevel();
        SetGardenNeedStoneCount();
        stones -= paid;
    }
}

GardenDTO GardenService::GetGardenDto(int level) const {
    const GardenDAO& gardens = GD::M().Game.Garden;
    if (const GardenDTO* listed = gardens.FindById(level)) return *listed;

    GardenDTO garden;
    if (gardens.Count() > 0) {
        // Ids count from 1, so a remainder of 0 stands for the last garden. With 12 gardens, level
        // 24 repeats garden 12 and level 25 garden 1.
        const int id = level % gardens.Count();
        const GardenDTO* repeated = gardens.FindById(id == 0 ? gardens.Count() : id);
        // If the ids have a gap, a random row steps in. The row is copied, so the numbers set
        // below do not reach the table.
        garden = repeated ? *repeated : *LinqExt::RandomAt(gardens.Values());
    }
    garden.UnlockStone = Service::HybridParam()->GetInt("random_garden_stone_count");
    garden.Star = Service::HybridParam()->GetInt("random_garden_star_count");
    return garden;
}

void GardenService::SetTargetGardenPath() {
    // The upper bound of the draw is exclusive, so the added 1 lets the last model come up.
    TargetGardenIndex = Random::Range(1, GardenModelCount + 1);
}

void GardenService::AddUseStoneCount(int count) {
    Table().AddAndSave(&Row::CurrentGardenUseStoneCount, count);
}

void GardenService::MinusNeedStoneCount(int count) {
    Table().AddAndSave(&Row::CurrentGardenNeedStoneCount, -count);
}

void GardenService::CheckAddGardenLevel() {
    AddGardenChildLevel();
    // The child level is the step under way, counted from 1. Going from 5 to 6 therefore means
    // that the fifth step is done.
    if (Progress().GardenChildLevel <= MaxGardenChildLevelCount) return;

    AddGardenLevel();
    ResetGardenChildLevel();
    ResetUseStoneCount();
    Service::Chara()->CheckUnlockCharaByLevel(Progress().GardenLevel);
    Service::Item()->CheckUnlockItemByLevel(Progress().GardenLevel);
}

void GardenService::AddGardenChildLevel() {
    Table().AddAndSave(&Row::GardenChildLevel, 1);
    // The stars follow the garden level before it rises, so a garden's last step still pays by
    // that garden.
    Service::HybridPlayer()->PlusStar(StepShare(GetGardenDto(Progress().GardenLevel).Star, StarSpread));
}

void GardenService::AddGardenLevel() {
    Table().AddAndSave(&Row::GardenLevel, 1);
    Service::HybridInGame()->IsAfterGardenLevelUp = true;
    Service::Analytics()->SendGardenLevel(Progress().GardenLevel);
}

void GardenService::ResetGardenChildLevel() {
    Table().SetAndSave(&Row::GardenChildLevel, 1);
}

void GardenService::ResetUseStoneCount() {
    Table().SetAndSave(&Row::CurrentGardenUseStoneCount, 0);
}

void GardenService::SetGardenNeedStoneCount() {
    SetCurrentGardenNeedStoneCount(
        std::max(StepShare(GetGardenDto(Progress().GardenLevel).UnlockStone, NeedSpread), 1));
}

void GardenService::SetCurrentGardenNeedStoneCount(int count) {
    Table().SetAndSave(&Row::CurrentGardenNeedStoneCount, count);
}

}  // namespace brisquel
