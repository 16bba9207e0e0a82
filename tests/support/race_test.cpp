/*
 * Puts a race together from a short description of its course and runs it frame by frame.
 * StartRace turns the course into table rows, loads an empty race scene, creates racers and stage
 * from those rows, and lets Go start play. The tables must be filled before the scene's managers
 * read them. Tests then wait with RunUntil or PlayUntil and look at racers by their number.
 */
#include "support/race_test.h"

#include "content/content.h"
#include "content/racer/race_rig.h"
#include "content/scenes/loading_scene.h"
#include "course/gimmicks/base_gimmick.h"
#include "data/master/after_gimmick.h"
#include "data/master/field.h"
#include "data/master/gimmick.h"
#include "data/master/goal_gimmick.h"
#include "data/master/stage.h"
#include "engine/host/input.h"
#include "framework/service.h"
#include "platform/ad_service.h"

namespace brisquel {
namespace {

constexpr int StageId = 1;

// Ids count from 1 in the order added, so 0 for an empty name refers to no row. A name used twice
// gets two rows.
template <class DTO>
int AddRow(std::vector<DTO>& rows, const std::string& name) {
    if (name.empty()) return 0;
    rows.push_back({{.Id = static_cast<int>(rows.size()) + 1, .Name = name}});
    return rows.back().Id;
}

void FillTables(GameMasterModel& tables, const TestCourse& course) {
    std::vector<FieldDTO> fields;
    std::vector<GimmickDTO> gimmicks;
    std::vector<AfterGimmickDTO> rides;
    std::vector<GoalGimmickDTO> finales;
    std::vector<StageContentDTO> rows;
    for (const Leg& leg : course.legs) {
        // The leg's own row is copied first, so its other settings last while the ids are
        // replaced.
        StageContentDTO& row = rows.emplace_back(leg.row);
        row.StageId = StageId;
        row.FieldId = AddRow(fields, leg.field);
        row.GimmickId = AddRow(gimmicks, leg.gimmick);
        row.AfterGimmickId = AddRow(rides, leg.ride);
    }
    // Building this row also adds the finale, so it must come before the finales are assigned at
    // the end.
    tables.Stage.Assign({{.Id = StageId, .NpcIdList = course.lanes, .GoalGimmickId = AddRow(finales, course.finale)}});
    tables.StageContent.Assign(rows);
    tables.Field.Assign(fields);
    tables.Gimmick.Assign(gimmicks);
    tables.AfterGimmick.Assign(rides);
    tables.GoalGimmick.Assign(finales);
}

}  // namespace

void RaceTest::SetUp() {
    // Starting the game loads the tables, so the opponents below can be assigned only after it.
    GameTest::SetUp();
    RegisterContent();
    AddLastingManagers(Scenes::Active());
    Scenes::Register("TestRace", [](Object& scene) { RaceRigBlueprint::BuildRace(scene); });
    const NpcDTO plain{.Id = 2,
                       .ResearchMinSnowCount = 8,
                       .ResearchMaxSnowCount = 14,
                       .LimitSnowCount = 20,
                       .MoveSpeed = 5,
                       .RotateSpeed = 10,
                       .SnowIncreaseDistance = 1.5f,
                       .SnowReductionDistance = 0.35f,
                       .ChangeDirectionSpeed = 3,
                       .ChaseProbability = 100,
                       .NextGimmickMoveLimit = 100};
    // With no move speed given, this opponent stays where it is.
    const NpcDTO still{.Id = 1, .LimitSnowCount = 20, .SnowIncreaseDistance = 1000};
    Tables().Npc.Assign({still, plain});
}

void RaceTest::LoadRig() {
    // Lets go of the stick, so that a direction held in an earlier race does not steer this one.
    HoldStick({});
    Scenes::Load("TestRace");
    RunFrames(1);
}

void RaceTest::StartRace(const TestCourse& course) {
    FillTables(Tables(), course);
    LoadRig();
    CharacterManager::I()->CreateCharacters(course.lanes);
    // The racers are created before the stage, and both before Go initialises them.
    StageManager::I()->CreateStage(StageId);
    Go();
}

void RaceTest::Go() {
    CharacterManager::I()->InitCharacters();
    // One frame passes between setting up the racers and the start of play.
    RunFrames(1);
    InGameManager::I()->SetInGameState(InGameState::Playing);
}

void RaceTest::StartAds() {
    Service::Ad()->InitSdk([] {});
    ASSERT_TRUE(RunUntil([] { return Service::Ad()->IsRewardReady(); }));
}

bool RaceTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds costs no time. With the
    // default 30 seconds and 60 frames a second, about 1800 frames run at most.
    for (float left = seconds; left > 0 && !condition(); left -= frameSeconds) RunFrames(1);
    return condition();
}

bool RaceTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
    Autopilot pilot;
    return RunUntil(
        [&] {
            // RunUntil asks for the condition before every frame, which makes this the place to
            // steer. The last call, after the time is up, steers once more without a frame to
            // follow.
            HoldStick(pilot.Steer());
            return condition();
        },
        seconds);
}

void RaceTest::HoldStick(Vec2 direction) {
    Input::Push({.type = InputEvent::Type::Stick, .direction = direction});
}

void RaceTest::PlaceAtStart(CharacterModel& racer, int snow) {
    // The racer must already have a current gimmick, as the position is taken from its start
    // point.
    Body(racer.CharacterID).SetPosition(racer.CurrentGimmick->StartTransform().Position());
    racer.SetSnowCount(snow);
}

CharacterModel& RaceTest::Racer(int id) {
    return Body(id).Get<CharacterPresenter>()->Model();
}

Object& RaceTest::Body(int id) {
    const auto& racers = CharacterManager::I()->CharacterList();
    // The search result is used unchecked, so the id must belong to a racer that has been created.
    return (*std::ranges::find(racers, id, [](const auto& racer) { return racer->Model().CharacterID; }))->GetObject();
}

std::string RaceTest::Describe() {
    std::string text;
    for (const Ref<CharacterPresenter>& racer : CharacterManager::I()->CharacterList()) {
        const CharacterModel& model = racer->Model();
        const Vec3 at = racer->GetObject().Position();
        text += fmt::format("\n{}: {} on field {} with {} snow at ({:.2f}, {:.2f}, {:.2f})", model.CharacterID,
                            EnumExt::Name(model.CurrentStateType.Value()), model.FieldLevel.Value(),
                            model.SnowCount.Value(), at.x, at.y, at.z);
    }
    return text;
}

}  // namespace brisquel
