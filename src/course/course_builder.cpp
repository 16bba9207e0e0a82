/*
 * Builds a course from content rows by instantiating templates under one root. All positions come
 * from `_cursor`: fields and gimmicks are placed there and then push it on by their size, so the
 * order of the calls is the order of the pieces along the course. The bonus field and the finale
 * leave the cursor alone. Gimmicks are placed once per lane, side by side, and count as a single
 * step forward.
 */
#include "course/course_builder.h"

#include "course/field.h"
#include "course/gimmicks/base_gimmick.h"
#include "course/goals/base_goal_gimmick.h"
#include "course/rides/base_after_gimmick.h"
#include "data/master/after_gimmick.h"
#include "data/master/field.h"
#include "data/master/gimmick.h"
#include "data/master/stage_content.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"
#include "services/stage_service.h"

namespace brisquel {
namespace {

constexpr char DefaultField[] = "Field1";
constexpr char DefaultGimmick[] = "Bridge";
constexpr char GoalFieldName[] = "Goal";
constexpr char BonusFieldName[] = "Bonus";

}  // namespace

std::vector<StageContentDTO> CourseBuilder::TakeHybridRows(const HybridStageDTO& stage) {
    HybridStageService& stages = *Service::HybridStage();
    auto rows = stages.GetStageContentDtoList(stages.GetHybridStageType(stage.StageType), stage.ContentId);
    // A side effect on the shared service: every call sets the reward per gimmick anew from the
    // number of rows.
    stages.SetRewardPerGimmick(static_cast<int>(rows.size()));
    return rows;
}

int CourseBuilder::GetHybridGoalGimmickId(HybridStageType type) {
    const HybridParameterService& tuning = *Service::HybridParam();
    // Tested before the type, so the first stage has its own finale whatever type is asked for.
    if (Service::HybridPlayer()->CurrentStageNum() == 1) return tuning.GetInt("first_stage_goal_gimmick_id");
    switch (type) {
        case HybridStageType::Normal: return tuning.GetInt("normal_goal_gimmick_id");
        case HybridStageType::Live: return tuning.GetInt("live_goal_gimmick_id");
        case HybridStageType::Boss: return tuning.GetInt("boss_goal_gimmick_id");
        case HybridStageType::TimeAttack: return tuning.GetInt("time_attack_goal_gimmick_id");
        default: return 0;
    }
}

template <class Piece>
Piece* CourseBuilder::Place(std::string_view folder, std::string_view name, Vec3 offset) const {
    // Uses the cursor without moving it; moving it is left to `Pass` and `PlaceGimmicks`.
    return Instantiate<Piece>(std::string(folder).append(name), {.parent = &_root, .position = _cursor + offset});
}

template <class Piece>
Piece& CourseBuilder::Place(std::string_view folder, const NamedRow* row, std::string_view fallback,
                            Vec3 offset) const {
    // The fallback serves two cases: no row at all, and a row whose name yields no piece. It is
    // dereferenced without a test, so the fallback template has to exist and carry a `Piece`.
    Piece* piece = row ? Place<Piece>(folder, row->Name, offset) : nullptr;
    return piece ? *piece : *Place<Piece>(folder, fallback, offset);
}

Field& CourseBuilder::Pass(Field& field) {
    // Runs after the field has been placed, so the field itself keeps the old cursor. A first
    // field 20 deep reaches from z = -2 to 18, and the next piece begins at 18.
    _cursor.z += field.Depth();
    return field;
}

Field& CourseBuilder::PlaceField(const StageContentDTO& row) {
    // A null row, from here or from the line below, ends up as `DefaultField`.
    const FieldDTO* field = Service::Stage()->GetFieldDto(row.FieldId);
    // A goal in the middle of a course would end the race there.
    if (field && field->Name == GoalFieldName) field = nullptr;
    return Pass(Place<Field>(ResourcesData::FieldPath, field, DefaultField));
}

Field& CourseBuilder::PlaceGoalField() {
    return Pass(*Place<Field>(ResourcesData::FieldPath, GoalFieldName));
}

BonusField& CourseBuilder::PlaceBonusField() {
    return *Place<BonusField>(ResourcesData::FieldPath, BonusFieldName);
}

BaseGoalGimmick* CourseBuilder::PlaceFinale(const NamedRow* row) {
    // Stands wherever the cursor is, so its place depends on which pieces were laid before this
    // call.
    return row ? Place<BaseGoalGimmick>(ResourcesData::GoalGimmickPath, row->Name) : nullptr;
}

std::vector<BaseGimmick*> CourseBuilder::PlaceGimmicks(const StageContentDTO& row) {
    const GimmickDTO* gimmickRow = Service::Stage()->GetGimmickDto(row.GimmickId);
    // An id of 0 means no ride and skips the lookup.
    const AfterGimmickDTO* rideRow =
        row.AfterGimmickId == 0 ? nullptr : Service::Stage()->GetAfterGimmickDto(row.AfterGimmickId);
    std::vector<BaseGimmick*> gimmicks;
    Vec3 length;
    for (const Lane& lane : _lanes) {
        auto& gimmick = Place<BaseGimmick>(ResourcesData::GimmickPath, gimmickRow, DefaultGimmick, {lane.x, 0, 0});
        gimmick.Init(lane.ownerId);
        gimmick.SetMaterial();
        gimmicks.push_back(&gimmick);
        // Assigned afresh for each lane, not summed: the lanes run in parallel and share the same
        // rows, so the length of one is the length of the step.
        length = {0, gimmick.Height(), gimmick.Depth()};

        auto* ride =
            rideRow ? Place<BaseAfterGimmick>(ResourcesData::AfterGimmickPath, rideRow->Name, WithX(length, lane.x))
                    : nullptr;
        if (!ride) continue;
        ride->Init(lane.ownerId);
        ride->SetMaterial();
        gimmick.SetAfterGimmick(ride);
        // A gimmick 1 high and 30 deep with a ride 2 high and 10 deep moves the cursor by (0, 3,
        // 40), so whatever follows is raised by 3.
        length += Vec3(0, ride->Height(), ride->Depth());
    }
    _cursor += length;
    return gimmicks;
}

}  // namespace brisquel
