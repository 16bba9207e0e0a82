/*
 * Builds a climb from copies of one step template, hidden at first, and reveals them in list
 * order. One counter of the steps shown picks the next step, sets the reported limit and tells
 * when the climb opens.
 */
#include "course/gimmicks/step_gimmicks.h"

#include "engine/scene/template.h"
#include "framework/resources_data.h"

namespace brisquel {
namespace {

constexpr Vec3 EndOffset{0, 1, 1};
constexpr Vec3 EndWallOffset{0, 1, 0.2f};

}  // namespace

void StepGimmick::Init(int charaId) {
    BaseGimmick::Init(charaId);
    InitSteps();
    // `back()` needs at least one step, so without any the end and its wall stay put.
    if (_stairList.empty()) return;
    EndTransform().SetPosition(_stairList.back()->Position() + EndOffset);
    EndWall().SetPosition(_stairList.back()->Position() + EndWallOffset);
}

void StepGimmick::InitSteps() {
    const Template* recipe = Templates::Find(std::string(ResourcesData::PrefabPath).append(_stepName));
    for (int i = 0; recipe && i < _stairCount; ++i) {
        Object& step = Instantiate(*recipe, {.parent = _stairRoot.Get()});
        step.SetActive(false);
        // Zeroing x leaves only rise and depth: with a scale of (3, 0.2, 0.5), step 4 goes to (0,
        // 0.8, 2).
        step.SetLocalPosition(WithX(step.LocalScale(), 0) * static_cast<float>(i));
        _stairScaleZ = step.LocalScale().z;
        _stairList.emplace_back(step);
    }
}

void StepGimmick::OnForcedClear() {
    for (const Ref<Object>& step : _stairList) step->SetActive(true);
    Open();
}

float StepGimmick::LimitPosZ() const {
    return GetObject().Position().z + _stairScaleZ * static_cast<float>(_currentStairCount);
}

void StepGimmick::CreateStep() {
    if (_currentStairCount < std::ssize(_stairList)) _stairList[_currentStairCount++]->SetActive(true);
    if (_currentStairCount >= std::ssize(_stairList)) Open();
}

}  // namespace brisquel
