#pragma once

#include "content/content.h"
#include "content/scenes/loading_scene.h"
#include "course/in_game_manager.h"
#include "engine/host/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/constants.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "platform/ad_service.h"
#include "sdk/desktop/desktop_ads.h"
#include "sdk/desktop/house_video.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "services/stage_service.h"
#include "support/game_test.h"

namespace brisquel {

/// The scene "InGame" with its home overlay up, videos to be had, and a finger. Every stage pays 100 coins.
class NormalModeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterContent();
        AddLastingManagers(Scenes::Active());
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
    void SetVideos(VideoOutcome outcome) { HouseAds().SetVideoOutcome(outcome); }

    /// Those that are switched on, in the order of their tree.
    static std::vector<Button*> Buttons(std::string_view name) {
        std::vector<Button*> buttons = Scenes::FindAll<Button>();
        std::erase_if(buttons, [name](const Button* button) { return button->GetObject().Name() != name; });
        return buttons;
    }

    static bool Shows(std::string_view wanted) {
        return std::ranges::any_of(Scenes::FindAll<Text>(),
                                   [=](const Text* text) { return text->GetText() == wanted; });
    }

    /// Within the next frame.
    static void QueueTap(std::string_view name, std::size_t index = 0) {
        const Vec2 point = Buttons(name).at(index)->Rect().WorldCenter();
        Input::Push({InputEvent::Type::PointerDown, point});
        Input::Push({InputEvent::Type::PointerUp, point});
    }

    /// Sits through the video too, if that brings one.
    void Tap(std::string_view name, std::size_t index = 0) {
        QueueTap(name, index);
        RunFrames(2);
        while (Scenes::FindFirst<HouseVideo>()) RunFrames(1);
        RunSeconds(0.5f);
    }

    /// Starts the race if need be, decides it, and waits for what follows.
    void Finish(InGameState result) {
        if (Race() == InGameState::Ready) Tap("StartBtn");
        InGameManager::I()->SetInGameState(result);
        RunSeconds(result == InGameState::Win ? 2 : 3);
    }
};

}  // namespace brisquel
