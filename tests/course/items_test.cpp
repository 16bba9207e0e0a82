/*
 * Tries out what a racer can meet on a field: scattered snow, needle traps, the speed-up, short
 * cuts, gates and animals, and also the call that moves other racers. Tests place a racer's body
 * on or near the object and run frames until the contact has had its effect. Parameters and tables
 * are changed before StartRace, so that the race is built with them. State, Snow, Body and Racer
 * take a racer's index and stand for the player when it is left out.
 */
#include "course/animal.h"
#include "course/gate_item.h"
#include "course/gimmicks/base_gimmick.h"
#include "course/items/needle_trap.h"
#include "course/items/short_cut_item.h"
#include "course/items/snow_ball_piece.h"
#include "data/master/animal.h"
#include "data/master/gate.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "framework/service.h"
#include "platform/ab_test_service.h"
#include "support/race_test.h"

namespace brisquel {
namespace {

using enum CharacterStateType;
using ItemsTest = RaceTest;

// FindFirst can give null and is not checked here, so the scene must hold a T. Where there are
// several, just one of them is used.
template <class T>
Vec3 PositionOf() {
    return Scenes::FindFirst<T>()->GetObject().Position();
}

TEST_F(ItemsTest, AFallScattersSnowThatAnyoneWithRoomCanPickUp) {
    SetParam("snow_drop_rate", 2);
    StartRace({"0,1"});
    Body().SetPosition(Racer().CurrentField->GetCenterPosition());
    Racer().SetSnowCount(7);
    Racer().SetState(FallDown);
    EXPECT_EQ(Snow(), 0);
    // A limit of 0 leaves the player no room, so the pieces stay on the ground while it gets up
    // among them and when it is later put on top of one.
    Racer().LimitSnowCount = 0;
    RunSeconds(2);
    EXPECT_EQ(State(), Normal);
    // Seven snow at a drop rate of 2 gives three pieces, which fits 7 / 2 rounded down.
    ASSERT_EQ(Scenes::FindAll<SnowBallPieceItem>().size(), 3u);
    EXPECT_NEAR(PositionOf<SnowBallPieceItem>().y, 0.3f, 0.35f);

    Body().SetPosition(WithY(PositionOf<SnowBallPieceItem>(), 0));
    RunFrames(3);
    EXPECT_EQ(Scenes::FindAll<SnowBallPieceItem>().size(), 3u);
    // The second racer stands on the same spot but has room. It gains one snow and exactly one
    // piece disappears.
    Body(1).SetPosition(Body().Position());
    RunFrames(3);
    EXPECT_EQ(Snow(1), 1);
    EXPECT_EQ(Scenes::FindAll<SnowBallPieceItem>().size(), 2u);
}

TEST_F(ItemsTest, ATrapRubsSnowOffAndCatchesAgainARacerThatWasTakenOutOfIt) {
    StartRace({.legs = {{.row = {.IsShowNeedle = 1}}}});
    const Vec3 trap = WithY(PositionOf<NeedleTrapItem>(), 0);
    Racer().SetSnowCount(20);
    // Four units before the trap, so that the racer walks in under its own power and has to come
    // out by itself too.
    Body().SetPosition(trap - Axis::Forward * 4.0f);
    HoldStick({0, 1});
    ASSERT_TRUE(RunUntil([] { return State() == NeedleTrap; }, 1));
    ASSERT_TRUE(RunUntil([] { return State() == Normal; }, 3));
    EXPECT_LT(Snow(), 17);

    // With the stick released, the racer stays where the test puts it.
    HoldStick({});
    // The second visit shows that being taken out by a state change leaves nothing behind that
    // would stop the trap from catching the racer again.
    for (int visit = 0; visit < 2; ++visit) {
        // A few frames away from the trap make the next placement a new arrival.
        Body().SetPosition({});
        RunFrames(3);
        Body().SetPosition(trap);
        RunFrames(3);
        ASSERT_EQ(State(), NeedleTrap);
        Racer().SetState(Void);
        RunFrames(3);
        // The trap must not put its own state back once something else has taken the racer over.
        EXPECT_EQ(State(), Void);
        Racer().SetState(Normal);
    }
}

TEST_F(ItemsTest, TheSpeedUpTakesAVideoDuringWhichItsTimeStandsStill) {
    SetParam("move_speedup_time", 2);
    StartRace({.legs = {{.row = {.IsShowSpeedup = 1}}}});
    StartAds();
    Body().SetPosition(PositionOf<SpeedUpItem>());
    // The whole game stands still during the video, and the boost begins only when that is over.
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 1));
    ASSERT_TRUE(RunUntil([] { return Racer().IsSpeedUp(); }));
    EXPECT_EQ(Time::Scale(), 1);
    // 1.8 and then 0.3 seconds lie on either side of the 2 seconds set above. Had the boost run
    // during the video, it would already be gone at the first check.
    RunSeconds(1.8f);
    EXPECT_TRUE(Racer().IsSpeedUp());
    EXPECT_EQ(Scenes::FindFirst<SpeedUpItem>(), nullptr);
    RunSeconds(0.3f);
    EXPECT_FALSE(Racer().IsSpeedUp());
}

TEST_F(ItemsTest, AShortCutSkipsOneGimmickAndFillsTheBall) {
    const Leg withShortCut{.row = {.IsShowShortcut = 1}};
    StartRace({"0", {withShortCut, withShortCut}, "Normal"});
    // Both legs ask for a short cut, yet just one is placed.
    ASSERT_EQ(Scenes::FindAll<ShortCutItem>().size(), 1u);
    StartAds();
    Body().SetPosition(WithY(PositionOf<ShortCutItem>(), 0));
    ASSERT_TRUE(RunUntil([] { return Racer().FieldLevel.Value() == 1; }));
    EXPECT_EQ(State(), Normal);
    EXPECT_EQ(Snow(), Racer().LimitSnowCount);
    // The gimmick of the first field is left out, so the racer now faces the second in its own
    // list.
    EXPECT_EQ(Racer().CurrentGimmick, Racer().MyGimmickList[1]);
    // Clamping to the new field hardly moves the body, so it really stands there and has not just
    // changed its level.
    EXPECT_THAT(Racer().CurrentField->Clamp(Body().Position()), IsNear(Body().Position(), 0.5f));
}

TEST_F(ItemsTest, TheCallPullsStragglersSendsBuildersBackAndLeavesRidersAlone) {
    StartRace({"0,2,2,2", {{.ride = "UpperLift"}, {}, {}}});
    // Racer 1 stays on the first field and becomes the straggler, while racer 2 is level with the
    // player.
    for (const int id : {0, 2}) Racer(id).SetField(1);
    PlaceAtStart(Racer(3), 100);
    // Neither can walk any more, so a change in where they stand does not come from their own
    // steps.
    Racer(1).NpcDto.MoveSpeed = Racer(2).NpcDto.MoveSpeed = 0;
    // Racer 3 has to be on its ride before the player sets off, as the last check is that it is
    // left alone there.
    ASSERT_TRUE(RunUntil([] { return State(3) == UpperLift; }));
    PlaceAtStart(Racer(0), 100);
    PlaceAtStart(Racer(2), 100);
    HoldStick({0, 1});
    ASSERT_TRUE(RunUntil([] { return State(1) == Void; }, 2));
    RunFrames(1);

    EXPECT_EQ(Racer(1).FieldLevel.Value(), 1);
    // The straggler's gimmick counts as complete although the racer never built it, and the racer
    // lands 2 units inside the next field.
    EXPECT_TRUE(Racer(1).MyGimmickList[0]->IsComplete());
    EXPECT_NEAR(Body(1).Position().z, Racer(1).CurrentField->MinZ() + 2, 0.01f);
    EXPECT_EQ(State(2), Normal);
    EXPECT_LT(Body(2).Position().z, Racer(2).CurrentGimmick->StartPosZ());
    EXPECT_EQ(State(3), UpperLift);

    HoldStick({});
    // With its speed back, the racer must find its way to the bridge by itself, so being sent back
    // has not left it stuck.
    Racer(2).NpcDto.MoveSpeed = 5;
    EXPECT_TRUE(RunUntil([] { return State(2) == Bridge; }, 2));
}

TEST_F(ItemsTest, GatesDoWhatTheySayOnceAndOnlyInTheHybridMode) {
    struct Case {
        GateDTO gate;
        std::string label;
        int before, after;
    };
    SetParam("limit_snow_count", 10);
    // Each pass replaces the gate table by a single row with id 1, the id that the leg's GateList
    // names. Half a second in the gate is time enough for a second effect to show: +5 taken twice
    // would turn 2 into 10 instead of 7.
    const auto runThrough = [this](const Case& pass) {
        Tables().Gate.Assign({pass.gate});
        StartRace({.legs = {{.row = {.GateList = "1"}}}});
        EXPECT_EQ(Scenes::FindFirst<GateItem>()->GetObject().GetInChildren<WorldText>()->GetText(), pass.label);
        Racer().SetSnowCount(pass.before);
        Body().SetPosition(PositionOf<GateItem>());
        RunSeconds(0.5f);
        EXPECT_EQ(Snow(), pass.after) << pass.label;
    };
    // Outside the hybrid mode the gate carries its label but leaves the snow at 2. This pass has
    // to come before the mode is forced.
    runThrough({{1, "Plus", 5}, "+5", 2, 2});
    Service::ABTest()->SetForceHybrid();
    // The cases cover both ends of the range. 3 - 5 stops at 0, 4 × 3 = 12 is cut to the limit of
    // 10, 7 ÷ 2 drops the half, and dividing by 0 leaves no snow.
    for (const Case& pass :
         {Case{{1, "Plus", 5}, "+5", 2, 7}, Case{{1, "Minus", 5}, "-5", 3, 0}, Case{{1, "Multiple", 3}, "×3", 4, 10},
          Case{{1, "Divide", 2}, "÷2", 7, 3}, Case{{1, "Divide", 0}, "÷0", 7, 0}}) {
        runThrough(pass);
    }
}

TEST_F(ItemsTest, AnAnimalEitherKnocksDownOrTurnsIntoCoins) {
    // Counts coins by their live colliders, so they need no type of their own here.
    const auto coins = [] {
        return std::ranges::count_if(Collider::AllLive(),
                                     [](Collider* one) { return one->GetObject().HasTag("FieldCoin"); });
    };
    for (const AnimalDTO& row : Tables().Animal.Values()) {
        SCOPED_TRACE(row.Name);
        StartRace({.legs = {{.row = {.AnimalIdList = std::to_string(row.Id)}}}});
        const Ref<Animal> animal = Scenes::FindFirst<Animal>();
        const auto coinsBefore = coins();
        Body().SetPosition(animal->GetObject().Position());
        // After one frame the racer's state is already decided, but no coin has appeared yet. The
        // coins are due within the 0.6 seconds that follow.
        RunFrames(1);
        EXPECT_EQ(State(), animal->IsPositive() ? Normal : FallDown);
        EXPECT_EQ(coins(), coinsBefore);
        RunSeconds(0.6f);
        EXPECT_EQ(coins() - coinsBefore, animal->IsPositive() ? 5 : 0);
    }
}

}  // namespace
}  // namespace brisquel
