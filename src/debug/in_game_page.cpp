/*
 * Lists shortcuts for a race. The result entries publish an event through `Broker`, while the
 * racer entries look up a character at the moment of the click and change its model. Those lookups
 * give null when there is no character manager, and the helpers they feed return early on null.
 */
#include "course/character_manager.h"
#include "course/field.h"
#include "course/in_game_state.h"
#include "course/stage_manager.h"
#include "debug/debug_pages.h"
#include "engine/core/broker.h"
#include "framework/constants.h"
#include "framework/service.h"
#include "racer/character_presenter.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"

namespace brisquel::DebugMenu {
namespace {

void ClearHybridRace() {
    // Both counts are set before the event, so a subscriber that reads them on a clear finds the
    // base amounts.
    Service::HybridStage()->CurrentCoinCount = Service::HybridParam()->GetInt("base_coin_count");
    Service::HybridStage()->CurrentStoneCount = Service::HybridParam()->GetInt("base_stone_count");
    Broker::Publish(HybridResultType::Clear);
}

CharacterPresenter* PlayerRacer() {
    return CharacterManager::I() ? CharacterManager::I()->GetPlayerPresenter() : nullptr;
}

CharacterPresenter* OpponentRacer() {
    return CharacterManager::I() ? CharacterManager::I()->GetRandomNpcPresenter() : nullptr;
}

void FillSnow(CharacterPresenter* racer) {
    if (racer) racer->Model().SetMaxSnowCount();
}

/// A racer on a gimmick or a ride is left there: that would go on with it from the wrong field.
void MoveToLastField(CharacterPresenter* racer) {
    // Five fields give level 3. One field gives -1 and none gives -2, which end the call below
    // just as a missing manager does.
    const int level = StageManager::I() ? static_cast<int>(StageManager::I()->FieldList().size()) - 2 : -1;
    if (!racer || level < 0) return;
    CharacterModel& model = racer->Model();
    if (!model.IsIn(CharacterStateType::Ready) && !model.IsIn(CharacterStateType::Normal)) return;
    model.SetField(level);
    // The position comes from `CurrentField`, so `SetField` has to run first.
    racer->GetObject().SetPosition(model.CurrentField->GetObject().Position() + Axis::Forward);
}

}  // namespace

void InGame::Show() {
    DebugListView& list = CreateList();
    list.AddItem("ハイブリッドクリア", ClearHybridRace);
    list.AddItem("ハイブリッド負け", [] { Broker::Publish(HybridResultType::Lose); });
    // Published as a `std::string`, unlike the hybrid results, which go out as `HybridResultType`.
    list.AddItem("クリア", [] { Broker::Publish(std::string(GlobalEventName::Clear)); });
    list.AddItem("ゲームオーバー", [] { Broker::Publish(std::string(GlobalEventName::GameOver)); });
    list.AddItem("プレイヤーを最後のフィールドに移動させる", [] { MoveToLastField(PlayerRacer()); });
    list.AddItem("NPCを最後のフィールドに移動させる", [] {
        // Looked up once, so that both steps act on the same racer even if another lookup would
        // pick a different one.
        CharacterPresenter* opponent = OpponentRacer();
        FillSnow(opponent);
        MoveToLastField(opponent);
    });
    list.AddItem("雪玉最大にする", [] { FillSnow(PlayerRacer()); });
}

}  // namespace brisquel::DebugMenu
