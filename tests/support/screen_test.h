#pragma once

#include "content/content.h"
#include "content/scenes/loading_scene.h"
#include "engine/host/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/desktop/desktop_ads.h"
#include "sdk/desktop/house_video.h"
#include "support/game_test.h"

namespace brisquel {

/// The game with all its content and its lasting managers, an eye and a finger.
class ScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterContent();
        AddLastingManagers(Scenes::Active());
    }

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
};

}  // namespace brisquel
