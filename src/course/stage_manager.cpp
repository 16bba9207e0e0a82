/*
 * Assembles a course from table rows: backdrop first, then fields with their gimmicks, the goal
 * field, the finale, the short cuts and at last the navigation mesh. The normal and the hybrid
 * build gather their own rows, lanes and finale and share CreateCourse; the bonus build places a
 * single field by itself. The lists filled on the way are what the accessors hand out, and the
 * short cuts rely on a field's index being the same as its row's.
 */
#include "course/stage_manager.h"

#include "course/backdrop.h"
#include "course/character_manager.h"
#include "course/course_builder.h"
#include "course/field.h"
#include "course/gimmicks/base_gimmick.h"
#include "course/goals/base_goal_gimmick.h"
#include "course/nav_mesh_manager.h"
#include "course/short_cut_gimmick.h"
#include "data/db_model.h"
#include "data/master/goal_gimmick.h"
#include "data/master/hybrid_goal_gimmick.h"
#include "data/master/stage.h"
#include "data/master/stage_content.h"
#include "engine/tween/tweens.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"

namespace brisquel {
namespace {

constexpr Vec3 ArrowOffset{0, -0.35f, -0.25f};
constexpr float ArrowSwing = 1;
constexpr float ArrowSeconds = 0.5f;

void CreateTutorialArrow(const BaseGimmick& gimmick) {
    const Vec3 position = gimmick.GetObject().Position() + ArrowOffset;
    Object* arrow = Instantiate(std::string(ResourcesData::PrefabPath) + "ArrowTutorial", {.position = position});
    // Swings towards -z and back, half a second each way: a gimmick at z = 20 has its arrow going
    // between 19.75 and 18.75.
    if (arrow) Tweens::MoveZ(*arrow, position.z - ArrowSwing, ArrowSeconds).SetLoops(LoopForever, LoopType::Yoyo);
}

const Template* GetItemPrefab() {
    return Templates::Find(std::string(ResourcesData::ItemPath) + "SpeedUpItem");
}

void CreateSpeedUpItem(Field& field, const StageContentDTO& row) {
    if (const Template* item = GetItemPrefab(); item && row.IsShowSpeedup == 1) field.CreateSpeedUpItem(*item);
}

// Set both ways, so the field does not depend on how its template left the trap.
void SetupNeedleTrap(Field& field, const StageContentDTO& row) {
    if (row.IsShowNeedle == 1) {
        field.ShowNeedleTrap();
    } else {
        field.HideNeedleTrap();
    }
}

}  // namespace

// An unknown id gets no backdrop and no finale, but any rows that carry the id are still built.
void StageManager::CreateStage(int stageId) {
    const GameMasterModel& master = GD::M().Game;
    const StageDTO* stage = master.Stage.FindById(stageId);
    if (stage) _backdrop->CreateBg(stage->BgId);

    std::vector<StageContentDTO> rows;
    // The order of the table's rows becomes the order of the fields.
    for (const StageContentDTO& row : master.StageContent.Values()) {
        if (row.StageId == stageId) rows.push_back(row);
    }
    // A goal gimmick id of 0 stands for a stage without a finale.
    const bool hasFinale = stage && stage->GoalGimmickId != 0;
    CreateCourse({*_stageRoot, Lanes::Normal(CharacterManager::I()->CharacterIdList())}, rows,
                 hasFinale ? master.GoalGimmick.FindById(stage->GoalGimmickId) : nullptr,
                 Service::Player()->CurrentStageNum());
    // Here a course without a finale gets no short cuts, whatever its rows say.
    if (_goalGimmick) SetupShortCutGimmick(rows);
    // Baked last, since the mesh has to cover everything placed above.
    NavMeshManager::I()->SetupNavMesh();
}

void StageManager::CreateHybridStage(const HybridStageDTO& stageDto) {
    _backdrop->CreateHybridBg(stageDto.BgId);
    const HybridStageType type = HybridStageService::GetHybridStageType(stageDto.StageType);
    const std::vector<StageContentDTO> rows = CourseBuilder::TakeHybridRows(stageDto);
    const int finaleId = CourseBuilder::GetHybridGoalGimmickId(type);
    CreateCourse({*_stageRoot, Lanes::Hybrid(CharacterManager::I()->CharacterIdList(), type)}, rows,
                 finaleId != 0 ? GD::M().Game.HybridGoalGimmick.FindById(finaleId) : nullptr,
                 Service::HybridPlayer()->CurrentStageNum());
    // CreateCourse has added the goal field after the rows' fields, so with 4 rows the list holds
    // 5 and index 3 is the last field before the goal.
    if (!rows.empty()) _fieldList[rows.size() - 1]->SetIsLastField(true);
    // A type that has no finale still gets its short cuts; they are left out only when a finale
    // was due and none was placed.
    if (_goalGimmick || finaleId == 0) SetupShortCutGimmick(rows);
    NavMeshManager::I()->SetupNavMesh();
}

// The builder gets no lanes, and nothing but this field is placed: the gimmick list stays empty
// and the goal gimmick null.
void StageManager::CreateHybridBonusStage(const HybridStageDTO& stageDto) {
    _backdrop->CreateHybridBg(stageDto.BgId);
    BonusField& field = CourseBuilder(*_stageRoot, {}).PlaceBonusField();
    field.BonusInit();
    _fieldList.emplace_back(field);
    NavMeshManager::I()->SetupNavMesh();
}

void StageManager::CreateCourse(CourseBuilder builder, std::span<const StageContentDTO> rows, const NamedRow* finale,
                                int stageNum) {
    // The limit is inclusive: with a parameter of 3, stage 3 still has arrows and stage 4 has
    // none.
    const bool showsArrows = stageNum <= Service::Param()->GetInt("show_tutorial_arrow_stage");
    for (const StageContentDTO& row : rows) {
        CreateField(builder, row);
        for (BaseGimmick* gimmick : builder.PlaceGimmicks(row)) {
            _gimmickList.emplace_back(gimmick);
            // Each racer takes its own lane's flag down as it leaves the gimmick.
            if (row.IsShowAdsFlag == 1) gimmick->SetIsAdsFlag(true);
            // Only the player's own lane, owner 0, is pointed at.
            if (showsArrows && gimmick->CharacterID() == 0) CreateTutorialArrow(*gimmick);
        }
    }
    // The goal field has no row of its own, hence the null. It must go in after all the others,
    // because callers take the last entry for the goal.
    _fieldList.emplace_back(builder.PlaceGoalField())->Init(nullptr);
    _goalGimmick = builder.PlaceFinale(finale);
    if (_goalGimmick) _goalGimmick->Init();
}

void StageManager::CreateField(CourseBuilder& builder, const StageContentDTO& row) {
    Field& field = builder.PlaceField(row);
    field.Init(&row);
    CreateSpeedUpItem(field, row);
    SetupNeedleTrap(field, row);
    _fieldList.emplace_back(field);
}

// Joins neighbouring fields: the flag on the earlier row opens the entry there and the exit on the
// field after it. Three rows give the pairs 0-1 and 1-2; the goal field is never an exit, as the
// loop ends with the rows.
void StageManager::SetupShortCutGimmick(std::span<const StageContentDTO> rows) {
    for (std::size_t next = 1; next < rows.size(); ++next) {
        const Ref<ShortCutGimmick> entry = _fieldList[next - 1]->EntryShortCutGimmick();
        const Ref<ShortCutGimmick> exit = _fieldList[next]->ExitShortCutGimmick();
        // Both portals or neither: an entry without its exit would lead nowhere.
        if (rows[next - 1].IsShowShortcut != 1 || !entry || !exit) continue;
        entry->Show();
        exit->Show();
    }
}

}  // namespace brisquel
