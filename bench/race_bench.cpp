/*
 * Plays a whole race through the real `App` and reports the cost of loading, updating and drawing
 * it. The tables are filled by hand and the seed is fixed, so runs are comparable. The scene is
 * loaded six times, and the race is then run on the last one, with an autopilot pushing stick
 * input before each step.
 */
#include <chrono>
#include <numeric>

#include "app/app.h"
#include "autopilot/autopilot.h"
#include "bench.h"
#include "content/racer/race_rig.h"
#include "course/character_manager.h"
#include "course/in_game_manager.h"
#include "course/stage_manager.h"
#include "data/db_model.h"
#include "data/master/stage.h"
#include "data/master/stage_content.h"
#include "engine/host/input.h"
#include "engine/io/folders.h"
#include "framework/kd_game_manager.h"

namespace brisquel::bench {
namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr int FieldCount = 6;
// At 60 frames a second this caps the race at 60 seconds of game time, should it not finish
// sooner.
constexpr int MostFrames = 3600;
/// Drawing every frame of a whole race would take longer than the rest of the benchmarks.
constexpr int FramesPerDrawing = 10;
constexpr char SceneName[] = "BenchRace";

/// Five racers, and six fields with every gimmick and ride, traps, items and animals.
void FillTables() {
    std::vector<StageContentDTO> rows;
    for (int i = 1; i <= FieldCount; ++i) {
        // Each field's `AfterGimmickId` is the gimmick of the field before, 0 for the first.
        // Needles appear on the odd fields 1, 3 and 5.
        rows.push_back({.StageId = 1,
                        .FieldId = i,
                        .GimmickId = i,
                        .AfterGimmickId = i - 1,
                        .IsShowSpeedup = 1,
                        .IsShowShortcut = 1,
                        .IsShowNeedle = i % 2,
                        .AnimalIdList = "1,3"});
    }
    GD::M().Game.StageContent.Assign(rows);
    GD::M().Game.Stage.Assign({{.Id = 1, .BgId = 1, .NpcIdList = "3,4,0,5,6", .GoalGimmickId = 1}});
}

void BuildScene(Object& scene) {
    RaceRigBlueprint::BuildRace(scene);
}

// The managers are reached only after a step has run on the loaded scene. Characters are created
// before the stage and initialised after it.
void LoadRace(App& app) {
    Scenes::Load(SceneName);
    app.Step(FrameSeconds);
    CharacterManager::I()->CreateCharacters(GD::M().Game.Stage.Value()->NpcIdList);
    StageManager::I()->CreateStage(1);
    CharacterManager::I()->InitCharacters();
}

double Mean(const std::vector<double>& times) {
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

void MeasureRace() {
    const ScratchFolder dataFolder;
    // The model is shared by all benchmarks, and "data", which sorts before "race", may have used
    // it with another folder.
    GD::M().Forget();
    // A seed of 0 still counts as given, because `App` tests whether the optional holds a value.
    App app({.dataDir = dataFolder.Path(), .seed = 0});
    while (!GM::I() || !GM::I()->IsInitialized()) app.Step(FrameSeconds);
    // Comes after the wait for start-up, so that start-up can't replace these rows.
    FillTables();
    Scenes::Register(SceneName, BuildScene);
    Report("Loading a race of 5 racers and 6 fields, bake included: the first time",
           MedianMs(1, [&] { LoadRace(app); }));
    Report("  again", MedianMs(5, [&] { LoadRace(app); }));

    const auto draw = [&] {
        app.Draw();
        app.GetWindow().Finish();
    };
    // One untimed drawing keeps the first one's extra cost out of the averages.
    draw();
    InGameManager::I()->SetInGameState(InGameState::Playing);
    Autopilot pilot;
    std::vector<double> updates;
    std::vector<double> frames;
    for (int frame = 0; frame < MostFrames && InGameManager::I()->IsPlaying(); ++frame) {
        Input::Push({.type = InputEvent::Type::Stick, .direction = pilot.Steer()});
        updates.push_back(MedianMs(1, [&] { app.Step(FrameSeconds); }));
        // A drawn frame costs its update plus its drawing, so both are added. Frames 0, 10, 20 and
        // so on are drawn, at most 360.
        if (frame % FramesPerDrawing == 0) frames.push_back(updates.back() + MedianMs(1, draw));
    }
    std::ranges::sort(updates);
    Report("Updating that race, a frame", Mean(updates));
    // Relies on the sort above: of 3600 updates, this is index 3564.
    Report("  at the 99th percentile", updates[updates.size() * 99 / 100]);
    Report("A drawn frame of that race at 640 x 1136", Mean(frames));
}

const Benchmark race("race", MeasureRace);

}  // namespace
}  // namespace brisquel::bench
