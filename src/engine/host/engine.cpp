#include "engine/host/engine.h"

#include "engine/anim/animator.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/timeline.h"

namespace brisquel {

Engine::Engine() {
    _isQuitRequested = false;
    Time::Reset();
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
    if (hooks.input) hooks.input();
    Lifecycle::StartNew();

    while (Time::NextFixedStep()) {
        Lifecycle::FixedUpdate();
    }
    Physics::Simulate();

    Lifecycle::Update();
    Scheduler::Step();
    Timeline::StepAll();
    Animator::StepAll();
    Physics::SendTriggerEvents();

    Lifecycle::LateUpdate();

    if (hooks.draw) hooks.draw();

    Lifecycle::DestroyDoomed();
    Scenes::LoadPending();
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) != isPaused) Lifecycle::Pause(isPaused);
}

}  // namespace brisquel
