#pragma once

#include "course/in_game_manager.h"
#include "framework/constants.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "platform/ab_test_service.h"
#include "platform/ad_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "services/stage_service.h"
#include "support/screen_test.h"

namespace brisquel {

/// The scene "InGame" with its home overlay up, and videos to be had. Every stage pays 100 coins.
class NormalModeTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open();
    }

    void Open() {
        Tables().StageOrder.Assign({});
        SetParam("random_order_coin", 100);
        SetParam("random_order_normal_skin_parameter", 0);
        Service::Ad()->InitSdk([] {});
        Reload();
        TakeEvents();
    }

    void Reload() {
        Scenes::Load(GlobalSceneName::InGame);
        RunSeconds(1);
    }

    static PlayerService& Player() { return *Service::Player(); }
    static InGameState Race() { return InGameManager::I()->CurrentInGameState().Value(); }

    /// Leaves for a scene of the hybrid mode, "Home" or "HybridInGame", with the player at that hybrid stage. The
    /// caller runs the frames that it wants to see of the scene's opening.
    void LoadHybridScene(std::string_view scene, int stageNum) {
        KDPopupManager::I()->Initialize();
        HybridPlayerService& player = *Service::HybridPlayer();
        while (player.CurrentStageNum() < stageNum) player.InCreaseCurrentStageNum();
        if (scene == GlobalSceneName::HybridInGame) {
            Service::ABTest()->SetForceHybrid();
            Service::HybridStage()->SetStage();
        }
        Scenes::Load(scene);
    }

    /// Starts the race if need be, decides it, and waits for what follows.
    void Finish(InGameState result) {
        if (Race() == InGameState::Ready) Tap("StartBtn");
        InGameManager::I()->SetInGameState(result);
        RunSeconds(result == InGameState::Win ? 2 : 3);
    }
};

}  // namespace brisquel
