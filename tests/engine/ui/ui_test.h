/*
 * Gives UI tests a canvas and helpers that feed pointer events to Input and let a frame pass after
 * each one. Tap and Drag are both built on Send, and buttons made here add to one shared click
 * counter.
 */
#pragma once

#include "engine/host/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace brisquel {

/// An engine with one canvas, and a finger.
class UiTest : public EngineTest {
protected:
    // The screen size is static, so a test that changes it would otherwise leave its size to the
    // next one.
    ~UiTest() override { Screen::SetSize({Screen::ReferenceWidth, Screen::ReferenceHeight}); }

    static UiRect& AddRect(Object& parent, const RectDef& def) {
        return UiRect::Of(UiRect::AddChild(parent, "Rect", def));
    }

    Button& AddButton(Object& parent, const RectDef& def) {
        auto& button = UiRect::AddChild(parent, "Button", def).Add<Button>();
        button.Clicked().Subscribe(button, [this] { ++clicks; });
        return button;
    }

    void Send(InputEvent event) {
        Input::Push(std::move(event));
        RunFrames(1);
    }

    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Send({InputEvent::Type::PointerDown, from});
        // The last move lands exactly on the end point, as i / frames reaches 1; with 0 frames no
        // move is sent.
        for (int i = 1; i <= frames; ++i) Send({InputEvent::Type::PointerMove, glm::mix(from, to, float(i) / frames)});
        Send({InputEvent::Type::PointerUp, to});
    }

    void Tap(Vec2 point) { Drag(point, point, 0); }

    const Vec2 middle{320, 568};
    Object& canvas = Object::Create("Canvas").Add<Canvas>().GetObject();
    int clicks = 0;
};

}  // namespace brisquel
