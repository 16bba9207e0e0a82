#pragma once

#include "framework/constants.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "platform/ad_service.h"
#include "services/hybrid_player_service.h"
#include "support/screen_test.h"

namespace brisquel {

/// For the scene "Home", which a test opens once it has set the player up.
class HybridHomeTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Service::Ad()->InitSdk([] {});
        KDPopupManager::I()->Initialize();
    }

    void OpenHome() {
        Scenes::Load(GlobalSceneName::Home);
        RunSeconds(0.5f);
        TakeEvents();
    }

    static HybridPlayerService& Player() { return *Service::HybridPlayer(); }

    static void ReachStage(int stageNum) {
        while (Player().CurrentStageNum() < stageNum) Player().InCreaseCurrentStageNum();
    }

    /// Whether the object at the end of that chain of names is switched on.
    static bool IsShown(std::initializer_list<std::string_view> names) {
        const Object* object = &Scenes::Active();
        for (const std::string_view name : names) object = object->Find(name);
        return object->IsActiveInHierarchy();
    }

    static bool IsOnTab(const std::string& tab) { return IsShown({tab + "Tab", "Selected"}); }

    /// Ten seconds at most; returns how long it took.
    float RunUntilShown(std::string_view text) {
        float seconds = 0;
        for (; seconds < 10 && !Shows(text); seconds += frameSeconds) RunFrames(1);
        EXPECT_TRUE(Shows(text)) << text;
        return seconds;
    }
};

}  // namespace brisquel
