#pragma once

#include "course/in_game_manager.h"
#include "framework/constants.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "platform/ad_service.h"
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

    /// Starts the race if need be, decides it, and waits for what follows.
    void Finish(InGameState result) {
        if (Race() == InGameState::Ready) Tap("StartBtn");
        InGameManager::I()->SetInGameState(result);
        RunSeconds(result == InGameState::Win ? 2 : 3);
    }
};

}  // namespace brisquel
