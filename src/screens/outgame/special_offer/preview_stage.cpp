#include "screens/outgame/special_offer/preview_stage.h"

namespace brisquel {

void StairsPreviewGimmick::Initialize() {
    _currentIndex = 0;
    for (const Ref<Object>& step : _stepArr) step->SetActive(false);
}

void StairsPreviewGimmick::CheckStep(const Object& character) {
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
    if (_currentIndex >= _previewStageArr.size()) return {};
    const auto* field = dynamic_cast<const PreviewField*>(_previewStageArr[_currentIndex].Get());
    if (!field) return {};
    return field->MovePointArr;
}

}  // namespace brisquel
