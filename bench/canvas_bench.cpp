/*
 * Measures the interface alone, without the rest of the game: it builds a canvas of plates in an
 * offscreen window, then times whole frames and the painting within them. The window, engine and
 * renderer are locals, so they last for all the timings.
 */
#include <fmt/format.h>

#include "bench.h"
#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/layout.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace brisquel::bench {
namespace {

void AddPlate(Object& plate, Color color, std::string label) {
    plate.Add<RoundedRect>(RoundedRectDef{.color = color.Darker(0.3f), .radius = 24});
    // The face ends 8 units above the bottom edge, so the darker root shows below it as a rim.
    UiRect::AddChild(plate, "Face", RectDef::Stretched({.bottom = 8}))
        .Add<RoundedRect>(RoundedRectDef{.color = color, .radius = 24, .bottom = Color::Hex(0xDDDDDD)});
    UiRect::AddChild(plate, "Label").Add<Text>(std::move(label), TextStyle{.outline = 0.1f, .drop = 0.06f});
}

/// A backdrop under a scrolling grid of cards, each with a button.
void BuildCardList(Object& canvas) {
    canvas.Add<RoundedRect>(RoundedRectDef{.top = Color::Hex(0x3FA9FF)});
    Object& window = UiRect::AddChild(canvas, "List", RectDef::Stretched(Insets::All(24)));
    Object& grid = UiRect::AddChild(window, "Cards", RectDef::TopBar(0));
    grid.Add<Layout>(LayoutDef{.flow = LayoutFlow::Grid, .spacing = Vec2(12), .columns = 3, .fitsHeight = true});
    window.Add<ScrollView>(UiRect::Of(grid));
    // Each card holds two plates, its own and its button's, and a plate is two rectangles and a
    // label. The 30 cards therefore make 120 rectangles and 60 texts, in 10 rows of 3.
    for (int i = 0; i < 30; ++i) {
        Object& card = UiRect::AddChild(grid, "Card", RectDef::Centered({188, 260}));
        AddPlate(card, Color::Hex(0x2F7BFF), fmt::format("Level {}", i));
        AddPlate(UiRect::AddChild(card, "Button", RectDef::BottomBar(80, Insets::All(16))), Color::Hex(0x35C75A),
                 "1,250");
    }
}

void MeasureCanvas() {
    Window window({.isOffscreen = true});
    Engine engine;
    CanvasRenderer renderer;
    BuildCardList(Object::Create("Canvas").Add<Canvas>().GetObject());
    // The same order as `App::Draw`, with a `Finish` inside the timed work.
    const auto draw = [&] {
        renderer.Paint();
        DrawWorld(renderer.Hidden());
        renderer.Draw();
        window.Finish();
    };
    Report("A full screen of interface, drawn", MedianMs(200, [&] { engine.Step(1.0f / 60, {.draw = draw}); }));
    // No engine step runs between these calls, so they repaint an unchanged interface.
    Report("  of which painting", MedianMs(200, [&] { renderer.Paint(); }));
    Report("  draw calls", gl::Stats().drawCalls, "");
}

const Benchmark canvas("canvas", MeasureCanvas);

}  // namespace
}  // namespace brisquel::bench
