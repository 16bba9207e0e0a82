/*
 * Bakes a navigation mesh from box colliders and lets an agent sample it, slide along it and find
 * its way over it. The fixture places the boxes before it bakes, since the bake works from what
 * stands there. The mesh keeps about half a unit away from edges and walls, which is where many of
 * the expected positions come from.
 */
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace brisquel {
namespace {

/// Two separate floors of 20 x 20, the second higher; the first has a wall across most of its middle.
class NavTest : public EngineTest {
protected:
    NavTest() {
        AddBox({0, -1, 10}, {20, 2, 20}).SetTag("Ground");
        AddBox({0, 2.33f, 40}, {20, 2, 20}).SetTag("Ground");
        // Without the tag this box is an obstacle and not ground. It spans x from -10 to 4 and z
        // from 8 to 12, which leaves a passage on the right.
        AddBox({-3, 1.5f, 10}, {14, 3, 4});
        world.Add<NavMeshSurface>("Ground").Bake();
        walker.SetPosition({0, 0, 2});
        agent.SetSpeed(8);
        agent.SetAngularSpeed(500);
    }

    Object& AddBox(Vec3 center, Vec3 size) {
        return world.AddChild("box", center).Add<BoxCollider>(BoxCollider::Def{.size = size}).GetObject();
    }

    Object& world = Object::Create("world");
    Object& walker = Object::Create("walker");
    NavMeshAgent& agent = walker.Add<NavMeshAgent>();
};

TEST_F(NavTest, SamplesLieOnTheGroundClearOfEdgesAndObstacles) {
    EXPECT_THAT(*NavMeshSurface::Sample({1, 4, 40}, 5), IsNear({1, 3.33f, 40}, 0.01f));
    EXPECT_THAT(*NavMeshSurface::Sample({0, 0, 21}, 5), IsNear({0, 0, 19.5f}, 0.01f));
    EXPECT_THAT(*NavMeshSurface::Sample({-3, 0, 9}, 5), IsNear({-3, 0, 7.4f}, 0.2f));
    // The point is 5 away from either floor, beyond the search distance of 2.
    EXPECT_FALSE(NavMeshSurface::Sample({0, 0, 25}, 2));
}

TEST_F(NavTest, MovingSlidesAlongTheEdge) {
    for (int i = 0; i < 20; ++i) agent.Move({0.2f, 0, -0.2f});
    // Twenty moves add 4 to x in full; z would go from 2 to -2 but stops at the border of the
    // mesh.
    EXPECT_THAT(walker.Position(), IsNear({4, 0, 0.5f}, 0.01f));
}

TEST_F(NavTest, WalksRoundAnObstacleEvenWhenMovedOnTheWay) {
    agent.SetDestination({0, 0, 18});
    EXPECT_GT(agent.SteeringTarget().x, 4);
    // The straight line would be 16; the way round the wall's end makes it longer.
    EXPECT_NEAR(agent.RemainingDistance(), 19.5f, 1);
    RunSeconds(0.5f);
    // Puts the walker on the other side, so the old route no longer fits and a straight line would
    // cross the wall.
    walker.SetPosition({-8, 0, 6});
    while (agent.HasPath()) {
        RunFrames(1);
        const Vec3 at = walker.Position();
        ASSERT_FALSE(at.x < 4 && at.z > 8 && at.z < 12);
    }
    EXPECT_THAT(walker.Position(), IsNear({0, 0, 18}, 0.01f));
    // The last stretch leads from the passage back to x = 0, so the walker ends up facing left.
    EXPECT_LT(walker.Forward().x, -0.3f);
}

TEST_F(NavTest, AnUnreachableDestinationBecomesTheNearestReachableOne) {
    agent.SetDestination({0, 3.33f, 40});
    EXPECT_NEAR(agent.Destination().z, 19.5f, 0.01f);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavTest, AnAgentOutlivesItsMesh) {
    agent.SetDestination({0, 0, 18});
    world.Destroy();
    RunFrames(2);
    const Vec3 position = walker.Position();
    agent.Move({1, 0, 0});
    agent.SetDestination({});
    RunFrames(2);
    EXPECT_EQ(walker.Position(), position);

    Object::Create("empty").Add<NavMeshSurface>("Ground").Bake();
    // Nothing tagged as ground is left to bake, so there is no place to warp to.
    EXPECT_FALSE(agent.Warp({}));
}

}  // namespace
}  // namespace brisquel
