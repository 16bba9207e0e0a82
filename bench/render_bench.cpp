/*
 * Times a complete frame, stepped and drawn offscreen, of the sampler scene with its triangles and
 * widgets, then reports the renderer's counters.
 */
#include "bench.h"
#include "content/content.h"
#include "content/scenes/sampler_scene.h"
#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_renderer.h"

namespace brisquel::bench {
namespace {

void MeasureSampler() {
    Window window({.isOffscreen = true});
    Engine engine;
    CanvasRenderer canvas;
    // Comes before the scene is built, so that whatever it asks for by path is already registered.
    RegisterContent();
    Instantiate([](Object& root) { BuildSamplerScene(root, 60'000); });
    const auto draw = [&] {
        canvas.Paint();
        DrawWorld(canvas.Hidden());
        canvas.Draw();
        window.Finish();
    };
    Report("A frame of 60,000 triangles and a panel of widgets, at 640 x 1136",
           MedianMs(300, [&] { engine.Step(1.0f / 60, {.draw = draw}); }));
    Report("  draw calls", gl::Stats().drawCalls, "");
    // Dividing by 1000.0 keeps the fraction: 60,500 triangles print as 60.50.
    Report("  thousands of triangles, those drawn again for shadows included", gl::Stats().triangles / 1000.0, "");
}

const Benchmark render("render", MeasureSampler);

}  // namespace
}  // namespace brisquel::bench
