#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autopilot/autopilot.h"
#include "course/character_manager.h"
#include "course/field.h"
#include "course/in_game_manager.h"
#include "course/stage_manager.h"
#include "data/master/stage_content.h"
#include "racer/character_presenter.h"
#include "support/game_test.h"

namespace brisquel {

/// One field of a test's course with what ends it, by the names of their templates.
struct Leg {
    std::string field = "Field1";
    std::string gimmick = "Bridge";
    std::string ride;
    /// Its ids are filled in.
    StageContentDTO row;
};

struct TestCourse {
    /// Opponent 1 stands still; opponent 2 is a plain racer that never waits for the player.
    std::string lanes = "0";
    std::vector<Leg> legs{Leg()};
    std::string finale;
};

/// The game in a scene that has a race and no screens.
class RaceTest : public GameTest {
protected:
    void SetUp() override;

    /// Loads an empty race scene.
    void LoadRig();
    /// Loads the scene anew with that course, in the normal mode, and starts the race.
    void StartRace(const TestCourse& course = {});
    /// Initialises the racers on the course that has been built, and starts the race.
    void Go();
    /// Makes rewarded videos available.
    void StartAds();

    /// False when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// The same with the autopilot at the stick.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float seconds = 180);
    static void HoldStick(Vec2 direction);
    /// Puts a racer just before its start point with that much snow.
    static void PlaceAtStart(CharacterModel& racer, int snow);

    static InGameState Race() { return InGameManager::I()->CurrentInGameState().Value(); }
    static bool IsOver() { return Race() == InGameState::Win || Race() == InGameState::Lose; }
    /// By its number: 0 is the player.
    static CharacterModel& Racer(int id = 0);
    static Object& Body(int id = 0);
    static CharacterStateType State(int id = 0) { return Racer(id).CurrentStateType.Value(); }
    static int Snow(int id = 0) { return Racer(id).SnowCount.Value(); }
    /// Where everyone is and what they do, for a failure's message.
    static std::string Describe();
};

}  // namespace brisquel
