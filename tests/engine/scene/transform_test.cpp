/*
 * Pins down the conventions for rotations and for parent and child transforms. The rotation tests
 * are plain arithmetic and need no engine, while the transform tests build objects within the
 * engine fixture. Expected values are worked out by hand, and they are compared with a tolerance
 * because the results are floating point.
 */
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace brisquel {
namespace {

using TransformTest = EngineTest;

TEST(Rotation, IsLeftHandedAndAppliesZThenXThenY) {
    EXPECT_THAT(Euler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler({90, 0, 0}) * Axis::Forward, IsNear(-Axis::Up));
    // Z turns right to up, X turns up to forward and Y turns forward to right. In the opposite
    // order the result would be left.
    EXPECT_THAT(Euler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right));
    // Angles come back between 0 and 360, so -20 returns as 340.
    EXPECT_THAT(ToEuler(Euler({-20, 200, 30})), IsNear({340, 200, 30}, 0.01f));
    EXPECT_THAT(ToEuler(LookRotation({1, 0, 0})), IsNear({0, 90, 0}, 0.01f));
    // Looking straight up leaves no sideways direction to derive from the up axis, so this case
    // has to be handled apart.
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
}

TEST(Rotation, TurningRightRoundStaysLevel) {
    // Between opposite directions any perpendicular axis would do; the turn has to stay level.
    // Either side is accepted, hence the absolute value. The limit is in radians, unlike the Euler
    // angles.
    const Vec3 turned = RotateTowards(Axis::Forward, -Axis::Forward, Pi / 2);
    EXPECT_THAT(glm::abs(turned), IsNear(Axis::Right));
}

TEST_F(TransformTest, AChildFollowsItsParentAndKeepsItsPlaceWhenItLeaves) {
    Object& parent = Object::Create("Parent");
    Object& child = parent.AddChild("Child", {0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear({0, 0, 1}));
    parent.SetPosition({5, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    // Leaving keeps the world transform. The child's offset of 1 forward, doubled and turned to
    // the right, puts it at 5 + 2 = 7, and the parent's scale passes into its own.
    child.SetParent(nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_THAT(child.Position(), IsNear({7, 0, 0}));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
}

TEST_F(TransformTest, AScaleOfZeroYieldsNoNaN) {
    Object& parent = Object::Create("Parent");
    parent.SetLocalScale(0);
    Object& child = Object::Create("Child");
    child.SetPosition({1, 2, 3});
    // Keeping the child's place would mean dividing by the parent's scale of zero. The local
    // position becomes 0 and the local scale stays 1, as shows once the parent has a size again.
    child.SetParent(&parent);
    parent.SetLocalScale(1);
    EXPECT_THAT(child.Position(), IsNear(Vec3(0)));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));
}

}  // namespace
}  // namespace brisquel
