/*
 * Plays whole races to the end to show that no racer gets stuck on the way. The helpers of
 * WholeRaceTest are nested: one goes through the rides, the next through frame rates and ways of
 * moving, and the last through three line-ups of racers, with traces that name the failing
 * combination. Two more tests ask that a seed fixes the whole course of a race, and that unknown
 * names and empty tables still give one.
 */
#include "data/master/after_gimmick.h"
#include "data/master/animal.h"
#include "data/master/field.h"
#include "data/master/gimmick.h"
#include "data/master/stage.h"
#include "engine/core/random.h"
#include "support/race_test.h"

namespace brisquel {
namespace {

class WholeRaceTest : public RaceTest {
protected:
    /// At both frame rates, with and without the navigation mesh.
    void ExpectNobodyGetsStuck(const std::vector<Leg>& legs) {
        // Too little for any gimmick, so that everyone runs out on the way and has to go back.
        SetParam("limit_snow_count", 18);
        for (const auto& [fps, usesMesh] : {std::pair(20, false), {20, true}, {60, false}, {60, true}}) {
            SCOPED_TRACE(fmt::format("{} frames a second, navigation {}", fps, usesMesh));
            // The step length has to be set before the races start, as they are run in steps of
            // this size.
            frameSeconds = 1.0f / static_cast<float>(fps);
            SetParam("should_move_by_navmesh", usesMesh);
            ExpectEachFinishes(legs);
        }
    }

    /// An opponent alone, the player alone, and then a crowd.
    void ExpectEachFinishes(const std::vector<Leg>& legs) {
        // RunUntil does not steer the player, who stays behind, so the opponent finishes first and
        // the race is lost. PlayUntil below plays for the player.
        StartRace({"2,0", legs});
        ASSERT_TRUE(RunUntil(IsOver, 400)) << Describe();
        EXPECT_EQ(Race(), InGameState::Lose);

        StartRace({"0", legs});
        ASSERT_TRUE(PlayUntil(IsOver)) << Describe();
        EXPECT_EQ(Race(), InGameState::Win);
        // The winner must stand on the ground of the last field, neither sunk into it nor floating
        // above it.
        EXPECT_NEAR(Body().Position().y, Racer().CurrentField->GetObject().Position().y, 0.05f);

        // In a crowd anyone may win, so only the end of the race is checked.
        StartRace({"2,2,2,2,0", legs});
        ASSERT_TRUE(PlayUntil(IsOver)) << Describe();
    }

    void ExpectEveryRideWorksAfter(const std::string& gimmick) {
        // The empty name stands for a leg without a ride. Six rides, four settings and three
        // line-ups make 72 races for each gimmick.
        for (const char* ride : {"", "Gondora", "SkiJump", "Trolley", "UpperLift", "LowerLift"}) {
            SCOPED_TRACE(ride);
            const Leg leg{.gimmick = gimmick, .ride = ride};
            ExpectNobodyGetsStuck({leg, leg});
        }
    }
};

TEST_F(WholeRaceTest, Bridge) {
    ExpectEveryRideWorksAfter("Bridge");
}

TEST_F(WholeRaceTest, SkateWater) {
    ExpectEveryRideWorksAfter("SkateWater");
}

TEST_F(WholeRaceTest, Stair) {
    ExpectEveryRideWorksAfter("Stair");
}

TEST_F(WholeRaceTest, SkateMagma) {
    ExpectEveryRideWorksAfter("SkateMagma");
}

TEST_F(WholeRaceTest, CircusMagma) {
    ExpectEveryRideWorksAfter("CircusMagma");
}

TEST_F(WholeRaceTest, Slope) {
    ExpectEveryRideWorksAfter("Slope");
}

TEST_F(WholeRaceTest, EveryFieldBareAndWithAllItsHazards) {
    const std::vector<FieldDTO> fields(Tables().Field.Values().begin(), Tables().Field.Values().end());
    // A table that failed to load would otherwise pass with no field tried.
    ASSERT_GE(fields.size(), 6u);
    for (const FieldDTO& field : fields) {
        SCOPED_TRACE(field.Name);
        const StageContentDTO hazards{.IsShowSpeedup = 1, .IsShowNeedle = 1, .AnimalIdList = "1,3"};
        // The bare field comes first and the same field with its hazards second, so one race
        // covers both.
        ExpectNobodyGetsStuck({{.field = field.Name}, {.field = field.Name, .row = hazards}});
    }
}

TEST_F(RaceTest, TheSameSeedAndInputGiveTheSameRace) {
    const auto record = [this](int seed) {
        // Seeded before the race is built, so that random choices made during setup repeat as
        // well.
        Random::Seed(seed);
        const StageContentDTO busy{.IsShowNeedle = 1, .AnimalIdList = "1,2,3,4"};
        StartRace({"2,2,0,2,2", {{.ride = "Trolley", .row = busy}, {.gimmick = "Stair"}}, "Normal"});
        std::string trace;
        EXPECT_TRUE(PlayUntil([&] {
            // Every check adds the state of the race, so two runs must agree all the way and not
            // just in their result.
            trace += Describe();
            return IsOver();
        }));
        return trace;
    };
    const std::string first = record(7);
    // Comparing inside EXPECT_TRUE keeps two very long traces out of the failure message.
    EXPECT_TRUE(record(7) == first);
    // Shows that the seed has an effect at all; without it the line above would prove little.
    EXPECT_FALSE(record(8) == first);
}

TEST_F(RaceTest, UnknownTemplatesAndEmptyTablesStillGiveARace) {
    StartRace(
        {"0,x,99", {{"Nowhere", "Nothing", "NoRide", {.GateList = "9,x", .AnimalIdList = "99"}}, {"Goal"}}, "None"});
    // Two legs give three fields: one for each, even where its names are unknown, and one more for
    // the goal.
    EXPECT_EQ(StageManager::I()->FieldList().size(), 3u);
    EXPECT_TRUE(PlayUntil(IsOver)) << Describe();

    for (MasterTable* table : Tables().Tables()) table->Cache({});
    StartRace({"0,1", {}});
    EXPECT_TRUE(RunUntil(IsOver));
    // No racer can be read from this list, so there is no finish to wait for. The game just has to
    // keep running.
    StartRace({""});
    RunSeconds(1);
}

}  // namespace
}  // namespace brisquel
