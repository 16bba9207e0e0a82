#pragma once

#include <span>
#include <vector>

#include "framework/kd_singleton_component.h"

namespace brisquel {

class Backdrop;
class BaseGimmick;
class BaseGoalGimmick;
class CourseBuilder;
class Field;
struct HybridStageDTO;
struct NamedRow;
struct StageContentDTO;

/// Builds the course of a race from the master tables, and lists its pieces. One of the three builds runs in each race
/// scene, after the roster has been created.
///
/// In early stages a copy of "Prefabs/ArrowTutorial" points at each of the player's gimmicks: it is placed at the
/// gimmick's origin + (0, -0.35, -0.25), and swings back from there by 1.
class StageManager : public KDSingletonComponent<StageManager> {
public:
    void CreateStage(int stageId);
    void CreateHybridStage(const HybridStageDTO& stageDto);
    void CreateHybridBonusStage(const HybridStageDTO& stageDto);
    /// Hides the whole course.
    void DisableStage() { _stageRoot->SetActive(false); }
    void SetSnowParent(Object& snow) { snow.SetParent(_snowRoot.Get()); }

    /// In the order of the course; the last is the goal field, or a bonus course's only field.
    const std::vector<Ref<Field>>& FieldList() const { return _fieldList; }
    /// Null beyond the ends of that list.
    Ref<Field> FieldAt(int level) const {
        return level >= 0 && level < std::ssize(_fieldList) ? _fieldList[level] : nullptr;
    }
    /// Field by field, and lane by lane.
    const std::vector<Ref<BaseGimmick>>& GimmickList() const { return _gimmickList; }
    /// Null on a course without a finale.
    Ref<BaseGoalGimmick> GoalGimmick() const { return _goalGimmick; }

private:
    friend struct RaceRigBlueprint;

    /// Everything from the first field to the finale, whose row may be null.
    void CreateCourse(CourseBuilder builder, std::span<const StageContentDTO> rows, const NamedRow* finale,
                      int stageNum);
    void CreateField(CourseBuilder& builder, const StageContentDTO& row);
    void SetupShortCutGimmick(std::span<const StageContentDTO> rows);

    Ref<Object> _stageRoot;
    /// Holds every field's falling snow.
    Ref<Object> _snowRoot;
    Ref<Backdrop> _backdrop;

    std::vector<Ref<Field>> _fieldList;
    std::vector<Ref<BaseGimmick>> _gimmickList;
    Ref<BaseGoalGimmick> _goalGimmick;
};

}  // namespace brisquel
