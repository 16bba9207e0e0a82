/*
 * Turns the player's stage number into an order, and the order into a stage. Within the table the
 * order names its stage; past the end the stage is drawn at random, away from those in
 * `_stageQueue`. That queue changes only through `SetStageQueue`, so a stage that is never noted
 * there can be drawn again at once.
 */
#include "services/stage_service.h"

#include "data/db_model.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"

namespace brisquel {
namespace {

template <class DTO>
const DTO* FindOrFirst(const MasterDAO<DTO>& table, int id) {
    const DTO* row = table.FindById(id);
    return row ? row : table.Value();
}

}  // namespace

std::span<const StageDTO> StageService::Stages() const {
    return GD::M().Game.Stage.Values();
}

std::span<const StageOrderDTO> StageService::StageOrders() const {
    return GD::M().Game.StageOrder.Values();
}

StageOrderDTO StageService::GetStageOrderDTOByPlayerStageNum(int stageNum) const {
    if (const StageOrderDTO* order = GD::M().Game.StageOrder.FindById(stageNum)) return *order;
    // Where this `Id` exceeds the number of orders, `GetUnlockStageDTOByOrder` draws at random and
    // doesn't look at `StageId`.
    return {.Id = Service::Player()->CurrentStageNum(),
            .StageId = 1,
            .Coin = Service::Param()->GetInt("random_order_coin"),
            .NormalSkinParameter = Service::Param()->GetInt("random_order_normal_skin_parameter"),
            .ItemParameter = Service::Param()->GetInt("random_order_item_parameter")};
}

const StageDTO* StageService::GetUnlockStageDTOByOrder(const StageOrderDTO& order) const {
    const auto isReleased = [this](const StageDTO& stage) { return IsStageOrderIsUnlockRandom(stage); };
    // With 50 orders, an order with id 50 still uses its own stage, and 51 gives null here.
    const StageDTO* stage = order.Id <= std::ssize(StageOrders()) ? GetUnlockStageDTO(order.StageId) : nullptr;
    // Each further step drops one condition: first released and not in the queue, then released,
    // then any stage.
    if (!stage) stage = RandomUnlockStageDTO();
    if (!stage) stage = LinqExt::RandomAt(LinqExt::Where(Stages(), isReleased));
    return stage ? stage : LinqExt::RandomAt(Stages());
}

const StageDTO* StageService::GetUnlockStageDTO(int stageId) const {
    return GD::M().Game.Stage.FindById(stageId);
}

const StageDTO* StageService::RandomUnlockStageDTO() const {
    return LinqExt::RandomAt(LinqExt::Where(Stages(), [this](const StageDTO& stage) {
        return IsStageOrderIsUnlockRandom(stage) && !IsStageQueueContains(stage);
    }));
}

bool StageService::IsStageOrderIsUnlockRandom(const StageDTO& stage) const {
    const StageOrderDTO* debut = LinqExt::FirstOrNull(StageOrders(), &StageOrderDTO::StageId, stage.Id);
    // Goes by the first order that uses the stage: with a parameter of 30, a debut at 31 is
    // released and one at 30 is not. A stage in no order is never released.
    return debut && Service::Param()->GetParam("random_release_mix_stage_order") < static_cast<float>(debut->Id);
}

void StageService::SetStageQueue(const StageDTO& stage) {
    const bool isFull = Service::Param()->GetParam("random_stage_queue_count") < static_cast<float>(_stageQueue.size());
    // The check for an empty queue matters when the parameter is negative, as an empty queue then
    // counts as full and popping it would be undefined.
    if (isFull && !_stageQueue.empty()) _stageQueue.pop_front();
    _stageQueue.push_back(stage.Id);
}

bool StageService::IsStageQueueContains(const StageDTO& stage) const {
    return std::ranges::count(_stageQueue, stage.Id) > 0;
}

void StageService::ResetNowStage() {
    NowStageDTO = nullptr;
    GameOverCount = 0;
}

void StageService::SetPlayTime() const {
    // Takes the stage number as it stands at this call, so it matters whether the player has
    // already moved on.
    _playTimer.Report(Service::Player()->CurrentStageNum());
}

const FieldDTO* StageService::GetFieldDto(int id) const {
    return FindOrFirst(GD::M().Game.Field, id);
}

const GimmickDTO* StageService::GetGimmickDto(int id) const {
    return FindOrFirst(GD::M().Game.Gimmick, id);
}

const AfterGimmickDTO* StageService::GetAfterGimmickDto(int id) const {
    return FindOrFirst(GD::M().Game.AfterGimmick, id);
}

const AnimalDTO* StageService::GetAnimalDto(int id) const {
    return GD::M().Game.Animal.FindById(id);
}

}  // namespace brisquel
