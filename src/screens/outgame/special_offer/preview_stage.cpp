/*
 * Tracks the racer's place in a list of sections by a single index, and answers where it can go
 * from there. A restart returns to section 0 and initializes each section, which hides the stairs'
 * steps again; CheckStep then brings them back as the racer's z grows.
 */
#include "screens/outgame/special_offer/preview_stage.h"

#include "engine/core/random.h"
#include "engine/nav/nav_mesh_surface.h"

namespace brisquel {

void StairsPreviewGimmick::Initialize() {
    _currentIndex = 0;
    for (const Ref<Object>& step : _stepArr) step->SetActive(false);
}

void StairsPreviewGimmick::CheckStep(const Object& character) {
    // At most one step per call, in list order: a step at z 4.5 stays hidden while the racer is at
    // z 3.5 and appears once it is past that.
    if (_currentIndex >= _stepArr.size() || _stepArr[_currentIndex]->Position().z >= character.Position().z + 1) return;
    _stepArr[_currentIndex++]->SetActive(true);
}

PreviewStageController::PreviewStageController(std::vector<Ref<PreviewStageBase>> stages)
    : _previewStageArr(std::move(stages)) {
    Restart();
}

void PreviewStageController::Restart() {
    _currentIndex = 0;
    for (const Ref<PreviewStageBase>& stage : _previewStageArr) stage->Initialize();
}

std::optional<Vec3> PreviewStageController::GetNextStagePosition() const {
    if (_currentIndex + 1 >= _previewStageArr.size()) return std::nullopt;
    return _previewStageArr[_currentIndex + 1]->GetObject().Position();
}

std::span<const Ref<Object>> PreviewStageController::GetFieldMovePointArr() const {
    const PreviewField* field = CurrentField();
    if (!field) return {};
    return field->MovePointArr;
}

std::optional<Vec3> PreviewStageController::GetFieldRandomPosition() const {
    const PreviewField* field = CurrentField();
    if (!field) return std::nullopt;
    // Halving the draw keeps the offset within the field: a width of 10 gives -5 to 5.
    const Vec3 offset{Random::Range(-field->Width, field->Width) / 2, 0,
                      Random::Range(-field->Depth, field->Depth) / 2};
    return NavMeshSurface::Sample(field->GetObject().Position() + offset, field->Width);
}

const PreviewField* PreviewStageController::CurrentField() const {
    // The index can lie past the last section, as it does once the final one is done.
    if (_currentIndex >= _previewStageArr.size()) return nullptr;
    return dynamic_cast<const PreviewField*>(_previewStageArr[_currentIndex].Get());
}

}  // namespace brisquel
