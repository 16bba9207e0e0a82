/*
 * Builds the five rides that take a racer from one field to the next: a gondola, two lifts, a ski
 * jump and a trolley. Begin adds the ride's component, records its rise and length and attaches
 * its main model; the builder then adds the moving parts and the points that mark the route. The
 * constants at the top feed both the models and those points, so that what is seen and what is
 * travelled agree. AddCabin reads what Begin recorded and has to follow it.
 */
#include "content/course/course_kit.h"
#include "content/course/course_templates.h"
#include "content/course/spinner.h"
#include "content/world/props.h"
#include "course/rides/carried_rides.h"
#include "course/rides/scripted_rides.h"
#include "engine/scene/template.h"

namespace brisquel {

using namespace CourseKit;
using namespace Palette;
using namespace Shape;

namespace {

using Path = std::vector<Vec3>;

constexpr float HalfWidth = 1.35f;
constexpr float CabinDepth = 4;
constexpr float WallHeight = 0.95f;

// Where each ride leaves its racer: the origin of the next field.
constexpr Vec3 GondolaEnd{0, 6, CabinDepth};
// Rises 5 over a length of 15. The signs matter: y becomes the ride's height, and a negative one
// leads down.
constexpr Vec3 UpperLiftEnd{0, 5, 15};
constexpr Vec3 LowerLiftEnd{0, -5, 15};
constexpr Vec3 SkiJumpEnd{0, -5, 20};
constexpr Vec3 TrolleyEnd{0, -3, 24};

// The last leg climbs from -4.6 to -4.1 as a lip. SkiJumpEnd lies 5.8 further on and 0.9 lower,
// which is the gap to be jumped.
constexpr std::array<Vec3, 3> SkiPoints{{{0, 0, 3}, {0, -4.6f, 12}, {0, -4.1f, 14.2f}}};
/// On the rails; the rider's feet are `SeatHeight` above them.
constexpr std::array<Vec3, 3> RailPoints{{{0, -0.4f, 5.5f}, {0, -3.1f, 15.5f}, {0, -2.2f, 18.5f}}};
constexpr float SeatHeight = 0.7f;

/// Bars from each point of the path to the next.
Model Track(const Path& path, Vec2 section, Color color) {
    Model track;
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Each bar is 0.06 longer at both ends, so that no notch opens where the path bends.
        const Vec3 overlap = Normalized(path[i] - path[i - 1]) * 0.06f;
        track.Add(Beam(path[i - 1] - overlap, path[i] + overlap, section), color);
    }
    return track;
}

/// Boards across the path, about one a unit.
Model Sleepers(const Path& path, float width, Color color) {
    Model sleepers;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 span = path[i] - path[i - 1];
        // A leg from the origin to (0, -0.4, 5.5) is 5.51 long, which gives 6 boards about 0.92
        // apart. A leg shorter than half a unit gets none.
        const float count = std::round(glm::length(span));
        for (int board = 0; board < count; ++board) {
            const Vec3 at = path[i - 1] + span * ((board + 0.3f) / count);
            sleepers.Add(Beam(at, at + Normalized(span) * 0.42f, {width, 0.14f}), color);
        }
    }
    return sleepers;
}

// Puts the start in front of the three fixed points, which gives a path of three legs.
Path From(Vec3 start, const std::array<Vec3, 3>& points) {
    return {start, points[0], points[1], points[2]};
}

/// Open at the top, so that the camera sees its rider. Its origin is the middle of its floor.
Model Cabin() {
    // The floor is 0.6 thick and set 0.3 down, so its upper side is at y = 0. There are no end
    // walls, as the doors close those sides.
    return Model()
        .Add(Box({2 * HalfWidth + 0.2f, 0.6f, CabinDepth}, 0.2f), Shade, {.at = {0, -0.3f, 0}})
        .AddPair(Box({0.24f, WallHeight, CabinDepth - 0.3f}, 0.1f), White, {.at = {HalfWidth, WallHeight / 2, 0}});
}

Model CabinTrim() {
    // The top of the right wall at its front end. The rail runs from there to the same point with
    // z negated, and AddPair gives the left wall its own.
    const Vec3 corner{HalfWidth, WallHeight, CabinDepth / 2 - 0.2f};
    return Model()
        .Add(Box({2 * HalfWidth - 0.5f, 0.06f, CabinDepth - 0.6f}), Snow, {.at = {0, 0.01f, 0}})
        .Add(Patch(Chevron()), Ice, {.at = {0, 0.06f, 0}, .scale = Vec3(1.6f)})
        .AddPair(Tube({WithZ(corner, -corner.z), corner}, 0.15f, 0.15f), White);
}

/// It folds into the wall at its origin.
Model Door() {
    // The panel is moved by half its width, so it reaches from the origin right across the cabin.
    // Scaling the object in x to 0 then draws it into the wall.
    return Model().Add(Box({2 * HalfWidth, WallHeight * 0.7f, 0.14f}, 0.06f), Gold,
                       {.at = {HalfWidth, WallHeight / 2, 0}});
}

// Three bars as long as the wheel is wide cross in the middle and make six spokes.
Model Wheel() {
    return Model()
        .Add(Torus(0.75f, 0.12f, 12, 4), Gold)
        .AddRing(3, Box({0.12f, 0.1f, 1.5f}), White)
        .Add(Sphere(0.2f, 5), Navy);
}

constexpr float TowerHeight = GondolaEnd.y + 3;

Model GondolaTowers() {
    Model tower;
    // The posts are 10 tall and centred at y = 4, so they reach from -1, below the ground, to the
    // crossbeam at 9.
    for (const float z : {1.4f, 2.6f})
        tower.Add(Box({0.2f, TowerHeight + 1, 0.2f}), White, {.at = {0, TowerHeight / 2 - 0.5f, z}});
    Path bracing;
    // Climbs one unit a step and swaps between the two posts, which gives a zigzag of ten points
    // from 0 to 9.
    for (int i = 0; i <= TowerHeight; ++i) bracing.emplace_back(0, i, i % 2 ? 1.4f : 2.6f);
    tower.Add(Track(bracing, {0.1f, 0.1f}, Shade));
    return Model()
        .AddPair(tower, {.at = {HalfWidth + 0.24f, 0, 0}})
        .Add(Box({2 * HalfWidth + 0.7f, 0.3f, 0.4f}, 0.1f), White, {.at = {0, TowerHeight, 2.6f}});
}

/// The line that the middle of a lift's floor travels along.
Path LiftPath(Vec3 end) {
    // Half a cabin comes off both ends, so the cabin starts with its back edge at the origin and
    // stops with its front edge at the end. For the upper lift the middle goes from (0, 0, 2) to
    // (0, 5, 13).
    const Vec3 half = Axis::Forward * (CabinDepth / 2);
    return {half, end - half};
}

/// A rack railway under the cabin.
Model Funicular() {
    Path path = LiftPath(UpperLiftEnd);
    // The rails run 2 further at each end along the same slope, so they show beyond the cabin at
    // both stops.
    const Vec3 reach = Normalized(path[1] - path[0]) * 2.0f;
    path = {path[0] - reach, path[1] + reach};
    const Model rails = Sleepers(path, 2, Shade).AddPair(Track(path, {0.3f, 0.36f}, White), {.at = {0.95f, 0.1f, 0}});
    return Model().Add(rails, {.at = {0, -1.5f, 0}});
}

// The cables and the hangers share this height. The cable runs parallel to the cabin's path, so
// the hangers stay on it for the whole journey.
constexpr float CableHeight = 3.6f;

/// Two cables between two pairs of masts.
Model Cableway() {
    const Path path = LiftPath(LowerLiftEnd);
    Model side;
    for (const Vec3& station : path) {
        // The masts start 1 below the station and are 1 taller than the cable is high, so they end
        // at the cable.
        side.Add(Cone(0.16f, CableHeight + 1, 0.1f, 6), White, {.at = station - Axis::Up});
        side.Add(Sphere(0.26f, 6), White, {.at = station + Axis::Up * CableHeight});
    }
    side.Add(Tube(path, 0.07f, 0.07f, 4), Shade, {.at = Axis::Up * CableHeight});
    return Model().AddPair(side, {.at = {HalfWidth + 0.26f, 0, 0}});
}

Model Hangers() {
    const Vec3 top{HalfWidth + 0.2f, CableHeight, 0};
    // Two bars on each side lean together from the ends of the wall to one point, where the pulley
    // sits.
    return Model()
        .AddPair(Tube({{HalfWidth, WallHeight, -1.5f}, top}, 0.07f, 0.07f, 4), White)
        .AddPair(Tube({{HalfWidth, WallHeight, 1.5f}, top}, 0.07f, 0.07f, 4), White)
        .AddPair(Cylinder(0.3f, 0.2f, 0, 8), Gold, {.at = top, .turn = {0, 0, 90}});
}

Model SkiWalls() {
    const Path path = From({}, SkiPoints);
    return Model()
        .AddPair(Track(path, {0.28f, 0.9f}, White), {.at = {HalfWidth, -0.1f, 0}})
        .AddPair(Props::Pennant(White),
                 {.at = WithX(SkiPoints[0], HalfWidth), .turn = {0, 200, 0}, .scale = Vec3(0.8f)})
        .Add(Box({2 * HalfWidth, 0.5f, 0.4f}, 0.1f), White, {.at = SkiPoints[2] - Axis::Up * 0.18f});
}

Model SkiRun() {
    const Path path = From({}, SkiPoints);
    // The snow is 0.4 thick and set 0.2 down, so its surface lies on the path. The ice strips come
    // out 0.02 higher, which keeps them visible.
    return Model()
        .AddPair(Track(path, {0.22f, 0.42f}, Ice), {.at = {0.4f, -0.19f, 0}})
        .Add(Track(path, {2 * HalfWidth, 0.4f}, Snow), {.at = {0, -0.2f, 0}});
}

Model Rails() {
    // The rails are 0.2 thick and set 0.1 down, so the path itself is the line that the wheels
    // touch.
    return Model().AddPair(Track(From({}, RailPoints), {0.2f, 0.2f}, White), {.at = {0.8f, -0.1f, 0}});
}

Model RailBed() {
    // The tops of the boards are at -0.18 and the undersides of the rails at -0.2, so the two
    // overlap with no gap.
    return Model()
        .Add(Sleepers(From({}, RailPoints), 2.4f, Wood), {.at = {0, -0.25f, 0}})
        .Add(Box({2 * HalfWidth, 0.3f, 1.6f}, 0.08f), Wood, {.at = {0, -0.14f, 0.7f}});
}

/// A tub on wheels, with its origin on the rails.
Model TrolleyCar() {
    Model car;
    car.Add(Box({1.9f, 0.5f, 3}, 0.15f), DarkWood, {.at = {0, 0.5f, 0}});
    car.AddPair(Box({0.2f, 0.9f, 3.1f}, 0.08f), Steel, {.at = {0.98f, 0.9f, 0}, .turn = {0, 0, -10}});
    // The sign moves a panel to the front or the back and also turns its lean, so both lean
    // outwards.
    for (const float end : {-1.0f, 1.0f}) {
        car.Add(Box({2.1f, 0.9f, 0.2f}, 0.08f), Steel, {.at = {0, 0.9f, 1.5f * end}, .turn = {10 * end, 0, 0}});
        car.AddPair(Cylinder(0.36f, 0.24f, 0.05f, 8), Red, {.at = {1, 0.34f, 0.9f * end}, .turn = {0, 0, 90}});
    }
    return car;
}

}  // namespace

struct RideBlueprint {
    // Kind must have the height, depth and renderer fields filled here. The frame's renderer goes
    // into the ride's list, and so does the cabin's, while the trims and other extras are left out
    // of it.
    template <class Kind>
    static Kind& Begin(Object& root, Vec3 end, const std::string& frameName, Model (*frame)()) {
        auto& ride = root.Add<Kind>();
        ride._height = end.y;
        ride._depth = end.z;
        ride._renderers.emplace_back(AddFlat(root, frameName, frame));
        return ride;
    }

    static void AddCabin(CarriedRide& ride) {
        Object& box = ride.GetObject().AddChild("Box", Axis::Forward * (CabinDepth / 2));
        ride._boxTrn = box;
        ride._renderers.emplace_back(AddFlat(box, "Cabin", Cabin));
        AddFlat(box, "CabinTrim", CabinTrim);
        // Both doors hinge on the left wall, at z = -1.7 and 1.7. The entrance starts with an x
        // scale of 0, which is open, and the exit at full width, which is shut.
        const Vec3 hinge{-HalfWidth, 0, CabinDepth / 2 - 0.3f};
        ride._enterDoorTrn = AddPlaced(box, "EnterDoor", {.at = WithZ(hinge, -hinge.z), .scale = {0, 1, 1}});
        ride._exitDoorTrn = box.AddChild("ExitDoor", hinge);
        for (const Ref<Object>& door : {ride._enterDoorTrn, ride._exitDoorTrn})
            AddFlat(*door, "CabinDoor", Door, Vivid);
        // The end belongs to the ride and not to the box, so it stays in place while the cabin
        // moves.
        ride._endTransform = ride.GetObject().AddChild("End", {0, ride._height, ride._depth});
        AddEndTrigger(*ride._endTransform, {});
    }

    static void BuildGondola(Object& root) {
        AddCabin(Begin<Gondora>(root, GondolaEnd, "GondolaTowers", GondolaTowers));
        // The axle stands the wheel upright, and the wheel spins about its own y inside it. It
        // turns from the start, whether or not the cabin moves.
        Object& axle = AddPlaced(root, "Axle", {.at = {0, TowerHeight, 2.3f}, .turn = {90, 0, 0}});
        AddFlat(axle, "GondolaWheel", Wheel, Vivid).GetObject().Add<Spinner>(Vec3(0, 90, 0));
    }

    static void AddLiftCabin(BaseLift& lift, Vec3 end) {
        AddCabin(lift);
        // BoxTrn needs the box that AddCabin has just made. The centre travels with the box, and
        // the destination stays with the ride as the place where the box has to arrive.
        lift._boxCenterTrn = lift.BoxTrn().AddChild("Center");
        lift._boxDestTrn = lift.GetObject().AddChild("Destination", LiftPath(end).back());
    }

    static void BuildUpperLift(Object& root) {
        AddLiftCabin(Begin<UpperLift>(root, UpperLiftEnd, "Funicular", Funicular), UpperLiftEnd);
    }

    static void BuildLowerLift(Object& root) {
        auto& lift = Begin<LowerLift>(root, LowerLiftEnd, "Cableway", Cableway);
        AddLiftCabin(lift, LowerLiftEnd);
        // The hangers are children of the box, so they ride along under the cable.
        AddFlat(lift.BoxTrn(), "Hangers", Hangers);
    }

    static void BuildSkiJump(Object& root) {
        auto& jump = Begin<SkiJump>(root, SkiJumpEnd, "SkiWalls", SkiWalls);
        AddFlat(root, "SkiRun", SkiRun);
        // The three points are those that the slope was modelled from, so a change to SkiPoints
        // moves both.
        jump._jumpStartTrn = root.AddChild("Top", SkiPoints[0]);
        jump._middleTrn = root.AddChild("Foot", SkiPoints[1]);
        jump._endTrn = root.AddChild("Lip", SkiPoints[2]);
    }

    static void BuildTrolley(Object& root) {
        auto& trolley = Begin<Trolley>(root, TrolleyEnd, "Rails", Rails);
        AddFlat(root, "RailBed", RailBed, Vivid);
        trolley._trolleyTrn = root.AddChild("Car", {0, -0.15f, 3.2f});
        AddFlat(*trolley._trolleyTrn, "TrolleyCar", TrolleyCar, Vivid);
        // The points mark the rider's feet and not the rails: the first is at -0.4 + 0.7 = 0.3.
        const Vec3 seat = Axis::Up * SeatHeight;
        trolley._firstTrn = root.AddChild("First", RailPoints[0] + seat);
        trolley._middleTrn = root.AddChild("Middle", RailPoints[1] + seat);
        trolley._endTrn = root.AddChild("Last", RailPoints[2] + seat);
    }
};

void RegisterRides() {
    Templates::Register("AfterGimmicks/Gondora", RideBlueprint::BuildGondola);
    Templates::Register("AfterGimmicks/UpperLift", RideBlueprint::BuildUpperLift);
    Templates::Register("AfterGimmicks/LowerLift", RideBlueprint::BuildLowerLift);
    Templates::Register("AfterGimmicks/SkiJump", RideBlueprint::BuildSkiJump);
    Templates::Register("AfterGimmicks/Trolley", RideBlueprint::BuildTrolley);
}

}  // namespace brisquel
