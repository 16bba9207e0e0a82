/*
 * Runs short races on chosen courses and checks how racers gather and spend snow, cross gimmicks,
 * meet each other and finish. A test usually sets its parameters, calls StartRace, places a racer
 * at its gimmick with a given amount of snow and then holds the stick while time runs. Positions
 * and counts are compared with values worked out from those parameters. Racer 0 is the player, and
 * higher numbers are opponents.
 */
#include "course/gimmicks/road_gimmicks.h"
#include "course/gimmicks/step_gimmicks.h"
#include "data/master/character.h"
#include "framework/service.h"
#include "racer/character_view.h"
#include "services/stage_service.h"
#include "support/race_test.h"

namespace brisquel {
namespace {

using enum CharacterStateType;
using RacerTest = RaceTest;

constexpr Vec2 Forward{0, 1};

TEST_F(RacerTest, SnowComesWithDistanceUpToTheLimitAndTheBallGrowsWithIt) {
    SetParam("move_speed", 6);
    SetParam("snow_increase_distance", 1.95f);
    SetParam("limit_snow_count", 4);
    SetParam("snow_ball_default_scale", 1);
    SetParam("snow_ball_scale_diff", 0.2f);
    StartRace();
    const Object& ball = Body().Get<CharacterView>()->SnowBallTrn();
    const Vec3 emptyPosition = ball.LocalPosition();
    // Snow comes from distance and not from time, so a second of standing still gives none.
    RunSeconds(1);
    EXPECT_EQ(Snow(), 0);

    // A stick held at a fifth still moves the racer at full speed: 1.1 seconds at 6 are 6.6 units.
    // Divided by 1.95 that is 3.38, so 3 snow.
    HoldStick(Forward * 0.2f);
    RunSeconds(1.1f);
    EXPECT_NEAR(Body().Position().z, 6.6f, 0.01f);
    EXPECT_EQ(Snow(), 3);
    // After 2 seconds the 12 units would be worth 6 snow, but the limit holds the count at 4.
    RunSeconds(0.9f);
    EXPECT_EQ(Snow(), 4);
    // 1.6 is 1 + 3 * 0.2: the first snow has the default scale and each of the other three adds to
    // it. The ball moves up and forward as it grows.
    EXPECT_THAT(ball.LocalScale(), IsNear(Vec3(1.6f)));
    EXPECT_THAT(ball.LocalPosition() - emptyPosition, IsNear({0, 0.4f, 0.4f}));
}

TEST_F(RacerTest, ABoostedStartIsUsedUp) {
    SetParam("boost_start_snow_count", 12);
    // The flag serves one start: the player gets the 12 snow, the opponent gets none, and the flag
    // is cleared.
    Service::Stage()->IsBoostStart = true;
    StartRace({"1,0"});
    EXPECT_EQ(Snow(), 12);
    EXPECT_EQ(Snow(1), 0);
    EXPECT_FALSE(Service::Stage()->IsBoostStart);
}

TEST_F(RacerTest, ARoadIsPaidForOnlyBeyondItsEnd) {
    SetParam("bridge_gimmick_move_speed", 6);
    SetParam("bridge_gimmick_consume_distance", 0.95f);
    StartRace();
    const auto& road = static_cast<RoadGimmick&>(*Racer().CurrentGimmick);
    PlaceAtStart(Racer(), 3);
    RunFrames(1);
    ASSERT_EQ(State(), Bridge);

    HoldStick(Forward);
    RunSeconds(2);
    EXPECT_EQ(Snow(), 0);
    // The 3 snow have built 3 units of road, and the racer stops exactly at its end.
    EXPECT_NEAR(road.MaxPosZ() - road.StartPosZ(), 3, 0.01f);
    EXPECT_FLOAT_EQ(Body().Position().z, road.MaxPosZ());

    HoldStick(-Forward);
    ASSERT_TRUE(RunUntil([] { return State() == Normal; }, 1));
    HoldStick({});
    // Half a second at rest shows that the racer does not slip back into the bridge state.
    RunSeconds(0.5f);
    EXPECT_EQ(State(), Normal);

    // The 3 units built before are free to cross, so a single snow brings the road to 4.
    PlaceAtStart(Racer(), 1);
    RunFrames(1);
    HoldStick(Forward);
    RunSeconds(2);
    EXPECT_NEAR(road.MaxPosZ() - road.StartPosZ(), 4, 0.11f);
}

TEST_F(RacerTest, EveryThirdStepCostsASnowAndNoneIsBuiltWithout) {
    SetParam("stair_gimmick_consume_count", 3);
    // So long a distance means that no snow is picked up on the way and each count below comes
    // from the test.
    SetParam("snow_increase_distance", 1000);
    StartRace({.legs = {{.gimmick = "Stair"}}});
    const auto& stairs = static_cast<StepGimmick&>(*Racer().CurrentGimmick);
    const float footZ = stairs.GetObject().Position().z;
    PlaceAtStart(Racer(), 0);
    HoldStick(Forward);
    RunSeconds(1);
    // Without snow no step is built, and the racer is held 0.03 in front of the foot.
    EXPECT_NEAR(Body().Position().z, footZ - 0.03f, 1e-3f);

    Racer().SetSnowCount(2);
    RunSeconds(2);
    // 2 snow at 3 steps each build 6 steps, and a step is the whole depth divided by the number of
    // stairs.
    EXPECT_NEAR(stairs.LimitPosZ() - footZ, 6 * stairs.Depth() / static_cast<float>(stairs.StairCount()), 0.05f);
    EXPECT_NEAR(Body().Position().z, stairs.LimitPosZ() - 0.03f, 1e-3f);
    EXPECT_GT(Body().Position().y, 0.3f);
}

TEST_F(RacerTest, LeftAloneASkaterGlidesOnAndAClimberSlidesBack) {
    StartRace({.legs = {{.gimmick = "SkateWater"}}});
    // No stick is held in this race: the skater has to reach the end by gliding alone.
    PlaceAtStart(Racer(), 100);
    EXPECT_TRUE(RunUntil(IsOver, 5));

    StartRace({.legs = {{.gimmick = "Slope"}}});
    PlaceAtStart(Racer(), 100);
    HoldStick(Forward);
    RunSeconds(1);
    // Once the stick is released on the slope, the racer has to return to the ground at height 0
    // by itself.
    HoldStick({});
    EXPECT_TRUE(RunUntil([] { return State() == Normal; }, 2));
    EXPECT_NEAR(Body().Position().y, 0, 0.01f);
}

TEST_F(RacerTest, ACircusRacerStandsOnItsBallWhileThatLastsAndThenHasItBack) {
    StartRace({.legs = {{.gimmick = "CircusMagma"}}});
    const Object& ball = Body().Get<CharacterView>()->SnowBallTrn();
    Racer().SetSnowCount(10);
    RunSeconds(0.5f);
    PlaceAtStart(Racer(), 10);
    RunFrames(1);
    // While riding, the racer's height equals the scale of the ball under it.
    EXPECT_FLOAT_EQ(Body().Position().y, ball.LocalScale().y);

    HoldStick(Forward);
    // The ball is used up with the last snow, and the racer stands on the ground again.
    ASSERT_TRUE(RunUntil([] { return Snow() == 0; }));
    EXPECT_EQ(Body().Position().y, 0);
    HoldStick(-Forward);
    ASSERT_TRUE(RunUntil([] { return State() == Normal; }));
    EXPECT_TRUE(ball.IsActiveInHierarchy());
    // Back in the normal state the ball hangs on the racer's body again.
    EXPECT_EQ(ball.Parent(), &Body());
}

TEST_F(RacerTest, TheSmallerSnowballLosesUnlessItsRacerIsMetal) {
    struct Case {
        int playerSnow, npcSnow;
        bool isPlayerMetal, isNpcMetal;
        CharacterStateType player, npc;
    };
    const auto skill = [](bool isMetal) { return isMetal ? CharacterSkillType::Metal : CharacterSkillType::None; };
    // More snow wins and an equal count harms nobody. A single metal racer wins whatever the
    // counts, as with 1 against 9, and two metal racers leave each other standing.
    for (const Case& meeting : {Case{5, 3, false, false, Normal, FallDown}, Case{3, 5, false, false, FallDown, Normal},
                                Case{4, 4, false, false, Normal, Normal}, Case{1, 9, true, false, Normal, FallDown},
                                Case{9, 1, false, true, FallDown, Normal}, Case{9, 1, true, true, Normal, Normal}}) {
        StartRace({"0,1"});
        Racer(0).SkillType = skill(meeting.isPlayerMetal);
        Racer(1).SkillType = skill(meeting.isNpcMetal);
        Racer(0).SetSnowCount(meeting.playerSnow);
        Racer(1).SetSnowCount(meeting.npcSnow);
        RunSeconds(0.5f);
        // Putting both on the same spot makes them meet in the very next frame.
        Body(0).SetPosition(Body(1).Position());
        RunFrames(1);
        EXPECT_EQ(std::pair(State(0), State(1)), std::pair(meeting.player, meeting.npc)) << Describe();
    }
}

TEST_F(RacerTest, AnOpponentWaitsWhileItLeadsByItsLimit) {
    std::vector<NpcDTO> patient{*Tables().Npc.FindById(2)};
    // A limit of 0 allows no lead at all, so with the player standing still the opponent has to
    // stay on field 0.
    patient[0].NextGimmickMoveLimit = 0;
    Tables().Npc.Assign(patient);
    StartRace({"0,2"});
    // A minute is ample time to leave the first field, yet the opponent stays there with 20 snow.
    RunSeconds(60);
    EXPECT_EQ(Racer(1).FieldLevel.Value(), 0);
    EXPECT_EQ(Snow(1), 20);
}

TEST_F(RacerTest, ALateArrivalStandsIdleOnTheGoalField) {
    StartRace({"0,2", {{.ride = "SkiJump"}}});
    PlaceAtStart(Racer(1), 100);
    ASSERT_TRUE(RunUntil([] { return State(1) == SkiJump; }));
    // The race is decided while the opponent is still in its jump. It has to finish the jump and
    // stand in the normal state on the goal field, without changing the result.
    InGameManager::I()->SetInGameState(InGameState::Win);
    RunSeconds(6);
    EXPECT_EQ(Race(), InGameState::Win);
    EXPECT_EQ(State(1), Normal);
    EXPECT_TRUE(Racer(1).CurrentField->IsGoal());
}

}  // namespace
}  // namespace brisquel
