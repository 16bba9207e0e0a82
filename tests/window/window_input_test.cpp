/*
 * Checks that mouse and keyboard reach the controls through a real window, with xdotool acting on
 * it from outside. The events arrive in their own time, so each step runs frames until its effect
 * shows. The steps build on each other: a mouse button or key that one leaves down is released by
 * the next.
 */
#include <cstdlib>
#include <thread>

#include "engine/host/window.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/virtual_stick.h"

namespace brisquel {
namespace {

/// A real window, wider than the play area and at half its scale, worked from outside.
class WindowInputTest : public UiTest {
protected:
    /// Runs frames until what xdotool did has had the expected effect.
    bool Leads(const std::string& actions, const std::function<bool()>& effect) {
        // The window is found by its title, so the pattern has to match the title given to the
        // window below.
        if (std::system(("xdotool search --sync --name '^Input test$' " + actions).c_str()) != 0) return false;
        // Gives up after 1000 frames at least 5 ms apart, which is five seconds or more.
        for (int frame = 0; frame < 1000 && !effect(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            RunWindow();
        }
        return effect();
    }

    void RunWindow() {
        window.PollEvents();
        RunFrames(1);
    }

    Window window{{.title = "Input test", .size = Pixels(800, 568)}};
};

TEST_F(WindowInputTest, MouseAndKeyboardReachTheControls) {
    auto& stick = UiRect::AddChild(canvas, "Stick").Add<VirtualStick>();
    AddButton(canvas, RectDef::Docked(Anchor::TopLeft, {}, {100, 100}));
    auto& field = UiRect::AddChild(canvas, "Field", RectDef::BottomBar(100)).Add<TextField>(TextFieldDef());
    RunWindow();

    // At half scale the button's 100 units cover 50 pixels, so y 25 is its middle.
    EXPECT_TRUE(Leads("windowfocus --sync mousemove --window %1 265 25 click 1", [&] { return clicks == 1; }));
    // Window coordinates grow downwards, so going from 300 to 200 pushes the stick up.
    EXPECT_TRUE(Leads("mousemove --window %1 400 300 mousedown 1 mousemove --window %1 400 200",
                      [&] { return stick.Direction() == Vec2(0, 1); }));
    EXPECT_TRUE(Leads("mouseup 1 keydown a", [&] { return stick.Direction() == Vec2(-1, 0); }));
    EXPECT_TRUE(Leads("keyup a mousemove --window %1 400 550 click 1", [&] { return TextField::Focused() == &field; }));
    RunWindow();
    EXPECT_TRUE(Leads("type Hi", [&] { return field.GetText() == "Hi"; }));
}

}  // namespace
}  // namespace brisquel
