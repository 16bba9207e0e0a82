/*
 * Checks the shipped course content against the rules of a playable field. Things placed on a
 * field must lie on the navigation mesh with room around them, obstacles must leave the first
 * stretch of each lane free, and the sea must stay under a descending course. The first and last
 * tests start a race and measure the scene it builds, while the obstacle test reads the field
 * definitions directly and needs no scene.
 */
#include <set>

#include "content/course/field_defs.h"
#include "course/course_builder.h"
#include "course/items/needle_trap.h"
#include "course/items/short_cut_item.h"
#include "course/short_cut_gimmick.h"
#include "data/master/field.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/render/environment.h"
#include "support/race_test.h"

namespace brisquel {
namespace {

using CourseContentTest = RaceTest;

// Appends to the list instead of replacing it, so that markers of several types end up together
// and are also measured against each other.
template <class Marker>
void CollectPlaces(const Field& field, std::vector<Vec3>& places) {
    for (const Marker* marker : field.GetObject().GetAllInChildren<Marker>(true)) {
        places.push_back(marker->GetObject().Position());
    }
}

TEST_F(CourseContentTest, WhatStandsOnAFieldCanBeReachedAndKeepsClearOfItsEndsAndOfTheRest) {
    constexpr float EndStrip = 4;
    constexpr float Spacing = 2.7f;
    // The rows are copied so that the loop does not depend on the table while races are started
    // inside it.
    const std::vector shipped(Tables().Field.Values().begin(), Tables().Field.Values().end());
    for (const FieldDTO& row : shipped) {
        StartRace({.legs = {{.field = row.Name}}});
        const Field& field = *StageManager::I()->FieldAt(0);
        std::vector<Vec3> places;
        CollectPlaces<ItemSpawnPoint>(field, places);
        CollectPlaces<NeedleTrapItem>(field, places);
        CollectPlaces<ShortCutItem>(field, places);
        CollectPlaces<ShortCutGimmick>(field, places);
        for (const Vec3& place : places) {
            SCOPED_TRACE(fmt::format("{} at ({}, {})", row.Name, place.x, place.z - field.MinZ()));
            EXPECT_TRUE(NavMeshSurface::Sample(place, 0.3f));
            // The nearer of the two ends decides: a marker 3 units from one end fails however far
            // away the other end is.
            EXPECT_GE(std::min(place.z - field.MinZ(), field.MaxZ() - place.z), EndStrip);
            const auto isNear = [&](Vec3 other) { return glm::distance(place, other) < Spacing; };
            // The place itself is in the list at distance 0, so exactly 1 means that it has no
            // neighbour. Two markers on the same spot would each count 2.
            EXPECT_EQ(std::ranges::count_if(places, isNear), 1);
        }
    }
}

/// Wherever a lane of either mode can lie: a player and up to four opponents, each in a colour of its own.
std::set<float> EveryLaneX() {
    constexpr int MostRacers = 5;
    std::set<float> xs;
    const auto add = [&](const std::vector<Lane>& lanes) {
        for (const Lane& lane : lanes) xs.insert(lane.x);
    };
    for (int count = 1; count <= MostRacers; ++count) {
        // Only the x of a lane is kept, so the ids can all be 0 and just their number varies.
        const std::vector<int> idList(count, 0);
        add(Lanes::Normal(idList));
        for (const auto type : {HybridStageType::Normal, HybridStageType::Live, HybridStageType::Boss,
                                HybridStageType::TimeAttack, HybridStageType::Bonus}) {
            add(Lanes::Hybrid(idList, type));
        }
    }
    return xs;
}

TEST(CourseFieldsTest, NoObstacleStandsInALaneWithinItsRunUpFromTheStart) {
    std::vector<const FieldDef*> fields{&GoalFieldDef(), &BonusFieldDef()};
    for (const FieldDef& def : CourseFields()) fields.push_back(&def);
    for (const FieldDef* def : fields) {
        for (const float x : EveryLaneX()) {
            for (const ObstacleDef& obstacle : def->obstacles) {
                // How near a racer's centre comes to the obstacle's on the walked mesh.
                const float reach = obstacle.radius + NavMesh::AgentRadius;
                const float across = std::abs(obstacle.at.x - x);
                // The lane passes beside the obstacle. Skipping it here also keeps the root below
                // from getting a negative argument.
                if (across >= reach) continue;
                // The z at which a centre walking along the lane first touches the circle of that
                // reach. With a reach of 2 and 1.2 across, it is sqrt(4 - 1.44) = 1.6 before the
                // obstacle's centre.
                const float nearZ = obstacle.at.y - std::sqrt(reach * reach - across * across);
                EXPECT_GE(nearZ, CourseBuilder::StartDepth + LaneRunUp) << fmt::format(
                    "{}: the lane at x {} meets the obstacle at ({}, {})", def->name, x, obstacle.at.x, obstacle.at.y);
            }
        }
    }
}

TEST_F(CourseContentTest, TheSeaStaysBelowACourseThatOnlyGoesDown) {
    StartRace({.legs = std::vector(4, Leg{.ride = "SkiJump"})});
    const float goalHeight = StageManager::I()->FieldList().back()->GetObject().Position().y;
    const auto seas = Scenes::Active().GetAllInChildren<Sea>(true);
    // Without a sea the loop below would check nothing and still pass.
    ASSERT_FALSE(seas.empty());
    for (const Sea* sea : seas) EXPECT_LT(sea->GetObject().Position().y, goalHeight - 5);
}

}  // namespace
}  // namespace brisquel
