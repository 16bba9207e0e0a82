/*
 * Opens the engine's systems, drives them through each frame in a fixed order, and closes them.
 * Time moves first, then input, fixed steps, updates, layout and drawing; doomed objects and
 * pending scenes come last.
 */
#include "engine/host/engine.h"

#include "engine/anim/animator.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/physics/physics.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/timeline.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"

namespace brisquel {

Engine::Engine() {
    _isQuitRequested = false;
    Time::Reset();
    Input::Reset();
    Physics::Open();
    Scenes::Open();
}

Engine::~Engine() {
    Scenes::Close();
    Scheduler::Clear();
    Timeline::ClearAll();
    Physics::Close();
}

void Engine::Step(float seconds, const FrameHooks& hooks) {
    Time::BeginFrame(seconds);
    // Must precede `Input::BeginFrame`, which takes over the pending events; later ones wait a
    // frame.
    if (hooks.input) hooks.input();
    Input::BeginFrame();
    Canvas::FitAll();
    Pointer::Dispatch();
    Lifecycle::StartNew();

    // Has to run until it returns false, since that call sets `Time::Delta` back to the frame's
    // length.
    while (Time::NextFixedStep()) {
        Lifecycle::FixedUpdate();
    }
    Physics::Simulate();

    Lifecycle::Update();
    // The frame number has not changed since `Update`, so a `NextFrame` awaited there does not end
    // here.
    Scheduler::Step();
    Timeline::StepAll();
    Animator::StepAll();
    Physics::SendTriggerEvents();

    Layout::ApplyAll();
    ScrollView::StepAll();
    Lifecycle::LateUpdate();
    CameraRig::StepAll();

    if (hooks.draw) hooks.draw();

    Lifecycle::DestroyDoomed();
    Scenes::LoadPending();
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    // Releases held keys and the pointer once the next frame applies it.
    if (isPaused) Input::Push({InputEvent::Type::Cancel});
    Lifecycle::Pause(isPaused);
}

}  // namespace brisquel
