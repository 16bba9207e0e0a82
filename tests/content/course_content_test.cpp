#include "course/items/needle_trap.h"
#include "course/items/short_cut_item.h"
#include "course/short_cut_gimmick.h"
#include "data/master/field.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/render/environment.h"
#include "support/race_test.h"

namespace brisquel {
namespace {

using CourseContentTest = RaceTest;

template <class Marker>
void CollectPlaces(const Field& field, std::vector<Vec3>& places) {
    for (const Marker* marker : field.GetObject().GetAllInChildren<Marker>(true)) {
        places.push_back(marker->GetObject().Position());
    }
}

TEST_F(CourseContentTest, WhatStandsOnAFieldCanBeReachedAndKeepsClearOfItsEndsAndOfTheRest) {
    constexpr float EndStrip = 4;
    constexpr float Spacing = 2.7f;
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
            EXPECT_GE(std::min(place.z - field.MinZ(), field.MaxZ() - place.z), EndStrip);
            const auto isNear = [&](Vec3 other) { return glm::distance(place, other) < Spacing; };
            EXPECT_EQ(std::ranges::count_if(places, isNear), 1);
        }
    }
}

TEST_F(CourseContentTest, TheSeaStaysBelowACourseThatOnlyGoesDown) {
    StartRace({.legs = std::vector(4, Leg{.ride = "SkiJump"})});
    const float goalHeight = StageManager::I()->FieldList().back()->GetObject().Position().y;
    const auto seas = Scenes::Active().GetAllInChildren<Sea>(true);
    ASSERT_FALSE(seas.empty());
    for (const Sea* sea : seas) EXPECT_LT(sea->GetObject().Position().y, goalHeight - 5);
}

}  // namespace
}  // namespace brisquel
