#pragma once

#include "engine/ui/pointer.h"
#include "screens/normal_mode_test.h"

namespace brisquel {

/// What the tests of opening screens, popups and panels share: a finger that waits for a button to take taps, or taps
/// at once, and ways into the hybrid scenes, from the scene "InGame" with its home overlay up. Videos fail at once, so
/// that nothing but the rule of openings stands between a tap and its button.
class OpeningTest : public NormalModeTest {
public:
    /// Those switched on of that name, under `root` or, without one, in every scene, in the order of the trees.
    static std::vector<Button*> ButtonsNamed(std::string_view name, const Object* root = nullptr) {
        std::vector<Button*> buttons = root ? root->GetAllInChildren<Button>() : Scenes::FindAll<Button>();
        std::erase_if(buttons, [name](const Button* button) { return button->GetObject().Name() != name; });
        return buttons;
    }

    /// Within the next frame.
    static void TapAt(Vec2 point) {
        Input::Push({InputEvent::Type::PointerDown, point});
        Input::Push({InputEvent::Type::PointerUp, point});
    }

    /// Waits until that button takes taps, and taps it; where it never does, the test fails.
    void TapWhenOpen(std::string_view name, const Object* root = nullptr, std::size_t index = 0) {
        if (const std::optional<Vec2> point = PointWhenOpen(name, root, index)) {
            TapAt(*point);
            RunFrames(1);
        }
    }

    /// Where a finger would tap that button once it takes taps, waiting for that; none where it never does.
    std::optional<Vec2> PointWhenOpen(std::string_view name, const Object* root = nullptr, std::size_t index = 0) {
        for (int frame = 0; frame < 600; ++frame) {
            const std::vector<Button*> buttons = ButtonsNamed(name, root);
            if (buttons.size() > index && buttons[index]->TakesTaps()) {
                if (const auto point = Pointer::FindPointOn(*buttons[index])) return point;
            }
            RunFrames(1);
        }
        ADD_FAILURE() << name << " never took a tap";
        return std::nullopt;
    }

    /// Starts the race, and decides it.
    void Decide(InGameState result) {
        Tap("StartBtn");
        InGameManager::I()->SetInGameState(result);
    }

    void OpenHome() {
        LoadHybridScene(GlobalSceneName::Home, 10);
        RunSeconds(1);
    }

    void LoadHybridRace() {
        LoadHybridScene(GlobalSceneName::HybridInGame, 4);
        RunFrames(1);
    }

protected:
    void SetUp() override {
        NormalModeTest::SetUp();
        SetVideos(VideoOutcome::Fail);
    }
};

}  // namespace brisquel
