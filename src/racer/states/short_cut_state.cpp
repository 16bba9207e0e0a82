/*
 * Takes the racer through a portal pair to the next field as one routine: run to the entry, wait
 * for the button, run into the portal, reappear at the exit and run clear. The item supplies the
 * points, the next field's gimmick the camera. The callback at the very end hands the racer on, so
 * it must be registered before the run finishes.
 */
#include "racer/states/short_cut_state.h"

#include "course/camera_manager.h"
#include "course/field.h"
#include "course/items/short_cut_item.h"
#include "course/short_cut_gimmick.h"
#include "course/stage_manager.h"
#include "engine/tween/tweens.h"

namespace brisquel {
namespace {

constexpr float MovingSpeed = 10;
constexpr float InsideSeconds = 0.5f;
constexpr float EmergeSeconds = 0.3f;

}  // namespace

Task ShortCutState::Travel() {
    const Ref<ShortCutItem> item = _model->ShortCutItem;
    const Ref<ShortCutGimmick> exit = StageManager::I()->FieldAt(_model->FieldLevel.Value() + 1)->ExitShortCutGimmick();
    exit->SetCamera();

    co_await RunTo(item->EntryPosition());
    co_await WaitUntil([item] { return item->IsPressedButton(); });
    co_await RunTo(item->EntryPortalPosition());

    // The trail is off while the position jumps between the portals, so no snow is drawn across
    // the gap.
    _model->SetSnowTrailDrawing(false);
    exit->ShowCamera();
    co_await WaitSeconds(InsideSeconds);

    _transform->SetPosition(item->ExitPortalPosition());
    TurnTo(item->ExitPosition());
    _model->SetMaxSnowCount();
    co_await WaitSeconds(EmergeSeconds);

    _model->SetSnowTrailDrawing(true);
    exit->HideCamera();
    co_await RunTo(item->ExitPosition());
    _onFinishedMoving();
}

void ShortCutState::OnEnd() {
    CancelRoutines();
    // Covers a run that is broken off between ShowCamera and HideCamera.
    CameraManager::I()->HidePortalCamera();
}

void ShortCutState::TurnTo(Vec3 target) {
    // Dropping the height difference turns the racer about the vertical axis only, even towards a
    // higher or lower target.
    _transform->SetRotation(LookRotation(WithY(target - _transform->Position(), 0)));
}

Tween ShortCutState::RunTo(Vec3 target) {
    TurnTo(target);
    return Tweens::MoveAtSpeed(*_transform, target, MovingSpeed).SetEase(Ease::Linear);
}

}  // namespace brisquel
