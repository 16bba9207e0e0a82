#include "data/master/after_gimmick.h"
#include "data/master/animal.h"
#include "data/master/field.h"
#include "data/master/gimmick.h"
#include "data/master/stage.h"
#include "engine/core/random.h"
#include "support/race_test.h"

namespace brisquel {
namespace {

const std::vector<std::string> Gimmicks{"Bridge", "SkateWater", "Stair", "SkateMagma", "CircusMagma", "Slope"};
const std::vector<std::string> Rides{"", "Gondora", "SkiJump", "Trolley", "UpperLift", "LowerLift"};

/// Frames a second, and the navigation switch.
class WholeRaceTest : public RaceTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        frameSeconds = 1.0f / static_cast<float>(std::get<0>(GetParam()));
        SetParam("should_move_by_navmesh", std::get<1>(GetParam()));
        // Too little for any gimmick, so that everyone runs out on the way and has to go back.
        SetParam("limit_snow_count", 18);
    }

    /// Every opponent gets to the goal while the player idles, and the player while they race.
    void ExpectEveryoneFinishes(const std::vector<Leg>& legs) {
        for (const char* lanes : {"2", "1,2,1,1,0"}) {
            StartRace({lanes, legs});
            ASSERT_TRUE(RunUntil(IsOver, 300)) << Describe();
            EXPECT_EQ(Race(), InGameState::Lose);
        }
        StartRace({"1,0", legs});
        ASSERT_TRUE(PlayUntil(IsOver)) << Describe();
        EXPECT_EQ(Race(), InGameState::Win);
        EXPECT_NEAR(Body().Position().y, Racer().CurrentField->GetObject().Position().y, 0.05f);

        StartRace({"2,0,2", legs});
        ASSERT_TRUE(PlayUntil(IsOver)) << Describe();
    }

    void ExpectEveryRideIsFinished(const std::string& gimmick) {
        for (const std::string& ride : Rides) {
            SCOPED_TRACE(ride);
            const Leg leg{.gimmick = gimmick, .ride = ride};
            ExpectEveryoneFinishes({leg, leg});
        }
    }
};

TEST_P(WholeRaceTest, EveryGimmickWithEveryRide) {
    for (const std::string& gimmick : Gimmicks) {
        SCOPED_TRACE(gimmick);
        ExpectEveryRideIsFinished(gimmick);
    }
}

TEST_P(WholeRaceTest, EveryFieldBareAndWithAllItsHazards) {
    const std::vector<FieldDTO> fields(Tables().Field.Values().begin(), Tables().Field.Values().end());
    ASSERT_GE(fields.size(), 6u);
    for (const FieldDTO& field : fields) {
        SCOPED_TRACE(field.Name);
        const StageContentDTO hazards{.IsShowSpeedup = 1, .IsShowShortcut = 1, .IsShowNeedle = 1, .AnimalIdList = "1,3"};
        ExpectEveryoneFinishes({{.field = field.Name}, {.field = field.Name, .row = hazards}, {.field = field.Name}});
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndMovement, WholeRaceTest, testing::Combine(testing::Values(20, 60), testing::Bool()));

TEST_F(RaceTest, TheSameSeedAndInputGiveTheSameRace) {
    const auto record = [this](int seed) {
        Random::Seed(seed);
        const StageContentDTO busy{.IsShowNeedle = 1, .AnimalIdList = "1,2,3,4"};
        StartRace({"2,2,0,2,2", {{.ride = "Trolley", .row = busy}, {.gimmick = "Stair"}}, "Normal"});
        std::string trace;
        EXPECT_TRUE(PlayUntil([&] {
            trace += Describe();
            return IsOver();
        }));
        return trace;
    };
    const std::string first = record(7);
    EXPECT_TRUE(record(7) == first);
    EXPECT_FALSE(record(8) == first);
}

TEST_F(RaceTest, UnknownTemplatesAndEmptyTablesStillGiveARace) {
    StartRace({"0,x,99", {{"Nowhere", "Nothing", "NoRide", {.GateList = "9,x", .AnimalIdList = "99"}}, {"Goal"}}, "None"});
    EXPECT_EQ(StageManager::I()->FieldList().size(), 3u);
    EXPECT_TRUE(PlayUntil(IsOver)) << Describe();

    for (MasterTable* table : Tables().Tables()) table->Cache({});
    StartRace({"0,1", {}});
    EXPECT_TRUE(RunUntil(IsOver));
    StartRace({""});
    RunSeconds(1);
}

}  // namespace
}  // namespace brisquel
