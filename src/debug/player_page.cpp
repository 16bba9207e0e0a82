/*
 * Lists shortcuts that change the player's progress. The normal and the hybrid stage number are
 * kept in separate tables; each helper saves the new number first, then calls the matching stage
 * service, and loads a scene last. The coin entries add the typed number to a balance, while the
 * stage entry replaces the stage.
 */
#include "data/db_model.h"
#include "debug/debug_pages.h"
#include "framework/constants.h"
#include "framework/kd_audio_manager.h"
#include "framework/numbers.h"
#include "platform/ab_test_service.h"
#include "services/cards_of.h"
#include "services/garden_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/player_service.h"
#include "services/stage_service.h"

namespace brisquel::DebugMenu {
namespace {

void ReloadScene() {
    Scenes::Load(Scenes::ActiveName());
}

void SetNormalStage(int number) {
    // The lowest stage is 1: a step back from 1 gives 0, which is stored as 1, and so is a typed
    // -5.
    GD::M().Player.PlayerInfo.SetAndSave(&PlayerInfoDTO::CurrentStageNum, std::max(number, 1));
    Service::Stage()->ResetNowStage();
}

void StepNormalStage(int step) {
    // A plain `+` on the largest `int` would be undefined behaviour, and the lower bound is
    // applied only after the sum.
    SetNormalStage(SaturatingAdd(Service::Player()->CurrentStageNum(), step));
    ReloadScene();
}

void StepHybridStage(int step) {
    const int number = SaturatingAdd(Service::HybridPlayer()->CurrentStageNum(), step);
    // Held to at least 1 here as well, since this path does not go through `SetNormalStage`.
    GD::M().Player.PlayerHybridInfo.SetAndSave(&PlayerHybridInfoDTO::CurrentStageNum, std::max(number, 1));
    Service::HybridStage()->SetStage();
    ReloadScene();
}

void GoToNormalStage(int number) {
    SetNormalStage(number);
    Service::ABTest()->SetForceHybrid(false);
    GAM::I()->ForceStopAll();
    // Names the scene instead of reloading the active one, so this entry leads into the race from
    // wherever the menu was opened.
    Scenes::Load(GlobalSceneName::InGame);
}

void SetShieldDamaged(bool isDamaged) {
    if (isDamaged) {
        Service::HybridPlayer()->SetShieldDamaged();
    } else {
        Service::HybridPlayer()->ResetShieldDamaged();
    }
}

}  // namespace

void Player::Show() {
    DebugListView& list = CreateList();
    list.AddItem("全キャラ解放", [] { Service::Chara()->CreateAllChara(); });
    list.AddItem("全アイテム解放", [] { Service::Item()->CreateAllItem(); });
    // Adds to the hybrid balance; the other coin entry below adds to the one in `PlayerInfo`.
    list.AddNumberItem("コイン付与（ハイブリッド）",
                       [](int n) { GD::M().Player.PlayerHybridInfo.AddAndSave(&PlayerHybridInfoDTO::Coin, n); });
    list.AddNumberItem("ストーン付与", [](int n) { Service::Garden()->CalculateStone(n); });
    list.AddItem("前のステージに移動", [] { StepNormalStage(-1); });
    list.AddItem("前のステージに移動(ハイブリッド)", [] { StepHybridStage(-1); });
    list.AddItem("リトライ", ReloadScene);
    list.AddItem("次のステージに移動", [] { StepNormalStage(1); });
    list.AddItem("次のステージに移動(ハイブリッド)", [] { StepHybridStage(1); });
    list.AddNumberItem("所持コイン数の変更",
                       [](int n) { GD::M().Player.PlayerInfo.AddAndSave(&PlayerInfoDTO::Coin, n); });
    list.AddNumberItem("現在のステージの変更", GoToNormalStage);
    list.AddNumberItem("スター付与", [](int n) { Service::HybridPlayer()->PlusStar(n); });
    list.AddNumberItem("シールド付与", [](int n) { Service::HybridPlayer()->PlusShieldCount(n); });
    // The switch's position is read while the list is built, so a later change made elsewhere does
    // not move it.
    list.AddToggleItem("シールドダメージ設定", SetShieldDamaged, Service::HybridPlayer()->IsShieldDamaged());
}

}  // namespace brisquel::DebugMenu
