/*
 * Builds the course behind the home screen, either a hybrid stage or a single bonus field. One
 * builder places the fields, goal field and finale in the order of the calls, and the navigation
 * mesh is set up once they all stand.
 */
#include "course/home_stage_manager.h"

#include "course/backdrop.h"
#include "course/course_builder.h"
#include "course/field.h"
#include "course/goals/base_goal_gimmick.h"
#include "course/nav_mesh_manager.h"
#include "data/db_model.h"
#include "data/master/hybrid_goal_gimmick.h"
#include "data/master/stage_content.h"
#include "framework/kd_text_util.h"
#include "framework/service.h"
#include "services/hybrid_stage_service.h"

namespace brisquel {

void HomeStageManager::CreateHomeStage(const HybridStageDTO& stage) {
    _backdrop->CreateHybridBg(stage.BgId);
    const HybridStageType type = HybridStageService::GetHybridStageType(stage.StageType);
    CourseBuilder builder(*_stageRoot, Lanes::Hybrid(KDUtil::ParseIdList(stage.NpcIdList), type));
    const std::vector<StageContentDTO> rows = CourseBuilder::TakeHybridRows(stage);
    for (const StageContentDTO& row : rows) {
        _fieldList.emplace_back(builder.PlaceField(row))->HomeInit();
        builder.PlaceGimmicks(row);
    }
    // `back()` is undefined on an empty list, so a stage without rows marks no last field.
    if (!rows.empty()) _fieldList.back()->SetIsLastField(true);
    builder.PlaceGoalField().HomeInit();
    // An id of 0 means that this stage type has no finale.
    if (const int finaleId = CourseBuilder::GetHybridGoalGimmickId(type); finaleId != 0) {
        if (BaseGoalGimmick* finale = builder.PlaceFinale(GD::M().Game.HybridGoalGimmick.FindById(finaleId)))
            finale->HomeInit();
    }
    NavMeshManager::I()->SetupNavMesh();
}

// Leaves the field list empty, which keeps `HomeCharacterManager` from placing racers here.
void HomeStageManager::CreateHomeBonusStage() {
    _backdrop->CreateHybridBg(Service::HybridStage()->GetDefaultBgId());
    CourseBuilder(*_stageRoot, {}).PlaceBonusField().BonusHomeInit();
}

}  // namespace brisquel
