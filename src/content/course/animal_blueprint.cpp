/*
 * Builds the four course animals from shapes and registers each as a template. An `AnimalDef`
 * pairs a body model with a gait and leg measurements; `AnimalBlueprint::Build` turns it into a
 * trigger, a ground marker, a body with legs and an animator. Clips find their joints by name, so
 * the names in the gait tracks and those given to the parts must agree.
 */
#include "content/course/course_kit.h"
#include "content/course/course_templates.h"
#include "course/animal.h"
#include "course/animator_state_name.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace brisquel {

using namespace CourseKit;
using namespace Palette;
using namespace Shape;

namespace {

/// An animal faces +z. Its body is one mesh, on legs that swing from their hips.
struct AnimalDef {
    // Also the key of the leg mesh, the marker and the template path, so it must differ between
    // animals.
    std::string name;
    bool isPositive;
    Model (*body)();
    // A function rather than a clip set, so that animals with the same gait share one set.
    const ClipSet& (*gait)();
    Color legColor;
    /// The right front hip, mirrored for the others. With a z of 0 there are only two legs.
    Vec3 hip;
    float legRadius;
    /// Of its trigger and its marker.
    float radius;
};

// The white glint's centre lies about 0.073 from the eye's, and its radius of 0.03 takes it to
// 0.103, so it shows through the 0.085 iris.
Model Eyes(Vec3 at, Color iris = Ink) {
    return Model()
        .AddPair(Sphere(0.085f, 6), iris, {.at = at})
        .AddPair(Sphere(0.03f, 4), White, {.at = at + Vec3(0.01f, 0.04f, 0.06f)});
}

Model AngryEyes(Vec3 at) {
    // The brows are tilted boxes 0.14 above the eyes, placed relative to `at` so that they follow
    // when the eyes are moved.
    return Eyes(at).AddPair(Box({0.26f, 0.07f, 0.1f}), Ink, {.at = at + Vec3(0, 0.14f, 0), .turn = {0, 20, 25}});
}

Model Rabbit() {
    constexpr Color Fur = Color::Hex(0xFFC98A);
    // The pink inner ear reuses this turn and scale and sits 0.06 further forward, so both layers
    // stay aligned when the ear changes.
    const Place ear{.at = {0.2f, 1.65f, 0.22f}, .turn = {-15, 0, -14}, .scale = {1, 1, 0.6f}};
    return Model()
        .Add(Sphere(0.48f), Fur, {.at = {0, 0.55f, -0.1f}, .scale = {1, 0.95f, 1.15f}})
        .Add(Sphere(0.42f), Fur, {.at = {0, 1.02f, 0.36f}})
        .AddPair(Capsule(0.14f, 0.85f), Fur, ear)
        .AddPair(Capsule(0.08f, 0.6f, 6), Pink, {ear.at + Vec3(0, 0.02f, 0.06f), ear.turn, ear.scale})
        .Add(Sphere(0.2f, 7), White, {.at = {0, 0.65f, -0.68f}})
        .AddPair(Sphere(0.13f, 6), White, {.at = {0.09f, 0.92f, 0.7f}})
        .Add(Sphere(0.07f, 5), Pink, {.at = {0, 1.01f, 0.79f}})
        .Add(Eyes({0.19f, 1.14f, 0.68f}));
}

Model Penguin() {
    constexpr Color Coat = Color::Hex(0x2B4A86);
    return Model()
        .Add(Capsule(0.5f, 1.45f, 12), Coat, {.at = {0, 0.87f, 0}})
        .Add(Capsule(0.39f, 1.15f, 10), White, {.at = {0, 0.83f, 0.17f}})
        .AddPair(Sphere(0.36f, 7), Coat, {.at = {0.58f, 0.75f, 0}, .turn = {0, 0, 35}, .scale = {0.25f, 1, 0.55f}})
        .Add(Cone(0.13f, 0.3f, 0, 6), Orange, {.at = {0, 1.06f, 0.5f}, .turn = {90, 0, 0}})
        .Add(Cone(0.33f, 0.45f, 0.05f), Gold, {.at = {0, 1.48f, 0}})
        .Add(Sphere(0.12f, 6), Red, {.at = {0, 1.96f, 0}})
        .Add(Eyes({0.17f, 1.22f, 0.46f}));
}

Model Bear() {
    constexpr Color Fur = Color::Hex(0x9A6238);
    return Model()
        .Add(Capsule(0.66f, 1.9f, 10), Fur, {.at = {0, 1, -0.1f}, .turn = {90, 0, 0}})
        .Add(Sphere(0.56f), Fur, {.at = {0, 1.4f, 0.85f}})
        .AddPair(Sphere(0.2f, 7), DarkWood, {.at = {0.4f, 1.86f, 0.75f}, .scale = {1, 1, 0.6f}})
        .Add(Sphere(0.27f, 8), Color::Hex(0xF0CFA0), {.at = {0, 1.28f, 1.3f}})
        .Add(Sphere(0.11f, 6), Ink, {.at = {0, 1.38f, 1.53f}})
        .Add(Sphere(0.18f, 6), DarkWood, {.at = {0, 1.25f, -1.05f}})
        .Add(AngryEyes({0.22f, 1.58f, 1.29f}));
}

Model Boar() {
    constexpr Color Hide = Color::Hex(0x6E6480);
    Model boar;
    // Five bristles run back along the spine, dropping faster towards the tail: heights 1.34,
    // 1.32, 1.26, 1.16 and 1.02, at z from 0.45 to -0.67.
    for (int i = 0; i < 5; ++i) {
        boar.Add(Cone(0.17f, 0.5f, 0, 5), Red,
                 {.at = {0, 1.34f - 0.02f * i * i, 0.45f - 0.28f * i}, .turn = {-30, 0, 0}});
    }
    return boar.Add(Capsule(0.6f, 1.9f, 10), Hide, {.at = {0, 0.82f, 0.05f}, .turn = {90, 0, 0}})
        .Add(Cylinder(0.25f, 0.35f, 0.05f, 8), Pink, {.at = {0, 0.72f, 1.05f}, .turn = {90, 0, 0}})
        .AddPair(Sphere(0.05f, 4), Ink, {.at = {0.09f, 0.74f, 1.22f}})
        .AddPair(Tube({{0.25f, 0.55f, 0.85f}, {0.45f, 0.65f, 1.1f}, {0.48f, 1, 1.2f}}, 0.1f, 0.03f, 5), White)
        .AddPair(Cone(0.18f, 0.4f, 0, 5), Hide.Darker(0.25f), {.at = {0.36f, 1.2f, 0.55f}, .turn = {10, 0, -35}})
        .Add(AngryEyes({0.24f, 1.07f, 0.86f}));
}

/// From `a` to `b` and back, `times` in a pass.
Track Swing(std::string joint, Channel channel, Vec3 a, Vec3 b, int times = 1) {
    Track track{std::move(joint), channel, {}};
    // Key times are fractions of the clip. One swing gives a, b, a at 0, 0.5 and 1; two give five
    // keys, 0.25 apart. The last key equals the first, so the clip repeats without a jump.
    for (int key = 0; key <= 2 * times; ++key) track.keys.push_back({key / (2.0f * times), key % 2 ? b : a});
    return track;
}

Track Stride(std::string leg, float sense) {
    // The leg swings between 40 degrees one way and 40 the other; a `sense` of -1 starts it at the
    // opposite end, half a pass out of step.
    const Vec3 pitch{40 * sense, 0, 0};
    return Swing(std::move(leg), Channel::Turn, pitch, -pitch);
}

ClipSet Gait(float seconds, std::vector<Track> run) {
    // Idle is the same for all animals: the body widens by 3% as it flattens by 4%. Only the run
    // differs between gaits.
    const Track breathing = Swing("Body", Channel::Scale, Vec3(1), {1.03f, 0.96f, 1.03f});
    return {.clips = {{.name = AnimatorStateName::Idle, .seconds = 1.4f, .tracks = {breathing}},
                      {.name = AnimatorStateName::Run, .seconds = seconds, .tracks = std::move(run)}},
            .blendSeconds = 0.15f};
}

const ClipSet& Hop() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The front legs swing together, against the back pair.
    static const ClipSet clips =
        Gait(0.42f,
             {Swing("Body", Channel::Offset, {}, {0, 0.55f, 0}), Swing("Body", Channel::Turn, {12, 0, 0}, {-14, 0, 0}),
              Swing("Body", Channel::Scale, {1.1f, 0.85f, 1}, {0.95f, 1.08f, 1}), Stride("FrontL", 1),
              Stride("FrontR", 1), Stride("BackL", -1), Stride("BackR", -1)});
    return clips;
}

const ClipSet& Waddle() {
    // Has tracks for the front legs only, as the penguin has no others. The body bobs twice in a
    // pass, once for each step, while its yaw and roll change sides and the forward lean of 6
    // stays.
    static const ClipSet clips = Gait(
        0.4f, {Swing("Body", Channel::Offset, {}, {0, 0.1f, 0}, 2),
               Swing("Body", Channel::Turn, {6, 10, 13}, {6, -10, -13}), Stride("FrontL", 1), Stride("FrontR", -1)});
    return clips;
}

const ClipSet& Trot() {
    // Diagonal legs move together: front left with back right, front right with back left.
    static const ClipSet clips = Gait(0.46f, {Swing("Body", Channel::Offset, {}, {0, 0.14f, 0}, 2),
                                              Swing("Body", Channel::Turn, {3, 0, 4}, {3, 0, -4}), Stride("FrontL", 1),
                                              Stride("FrontR", -1), Stride("BackL", -1), Stride("BackR", 1)});
    return clips;
}

void AddLegs(Object& body, const AnimalDef& def) {
    // The mesh's origin is the hip, so turning the part swings the whole leg from there. For the
    // rabbit, with a hip at 0.3 and a radius of 0.13, the foot's centre is 0.222 below the hip and
    // its half height 0.09, so the sole ends about 0.01 under the ground.
    const MeshPtr leg = SharedMesh("Course/" + def.name + "Leg", [&] {
        const float length = def.hip.y;
        return Model()
            .Add(Capsule(def.legRadius, length + def.legRadius, 6), def.legColor,
                 {.at = {0, def.legRadius - length / 2, 0}})
            .Add(Sphere(def.legRadius * 1.15f, 6), def.legColor,
                 {.at = {0, def.legRadius * 0.6f - length, def.legRadius / 2}, .scale = {1, 0.6f, 1.4f}});
    });
    // Makes the names FrontL, FrontR, BackL and BackR, which the `Stride` tracks refer to.
    const auto addPair = [&](const std::string& name, float z) {
        AddPart(body, name + "L", leg, {.at = {-def.hip.x, def.hip.y, z}});
        AddPart(body, name + "R", leg, {.at = WithZ(def.hip, z)});
    };
    addPair("Front", def.hip.z);
    if (def.hip.z != 0) addPair("Back", -def.hip.z);
}

/// Smooth and golden under an animal worth catching, jagged and red under one to keep away from.
Model Marker(const AnimalDef& def) {
    // For the bear, 0.85 becomes 1.35: star points reach 1.5, its notches 1.2, and the pale disc
    // 1.1, so a red edge shows all round. The disc lies 0.01 above the coloured patch so that the
    // two don't flicker through each other.
    const float radius = def.radius + 0.5f;
    const Outline outline = def.isPositive ? Circle(radius, 20) : Star(radius + 0.15f, radius - 0.15f, 12);
    const Color color = def.isPositive ? Gold : Red;
    return Model()
        .Add(Patch(outline), color, {.at = Axis::Up * 0.05f})
        .Add(Patch(Circle(radius - 0.25f, 20)), color.Lighter(0.65f), {.at = Axis::Up * 0.06f});
}

}  // namespace

// Sets underscored members of `Animal` directly, and stays outside the unnamed namespace so that
// it has one name across the program.
struct AnimalBlueprint {
    static void Build(Object& root, const AnimalDef& def) {
        root.Add<SphereCollider>(
            SphereCollider::Def{.radius = def.radius, .center = Axis::Up * 0.7f, .isTrigger = true});
        root.Add<NavMeshAgent>();
        auto& animal = root.Add<Animal>();
        animal._isPositive = def.isPositive;
        // Attached to the root, not to the body, so the marker stays on the ground while the
        // animal hops.
        animal._circle = AddFlat(root, def.name + "Marker", [&] { return Marker(def); }).GetObject();
        Object& body = root.AddChild("Body");
        AddStanding(body, def.name, def.body, {.emissive = 0.15f});
        // The legs hang from the body, so they rise and tilt with it on top of their own swing.
        AddLegs(body, def);
        root.Add<Animator>(def.gait());
    }
};

void RegisterAnimals() {
    // The values are positional and must follow the order of the fields in `AnimalDef`.
    for (const AnimalDef& def : {AnimalDef{"Rabbit", true, Rabbit, Hop, White, {0.27f, 0.3f, 0.25f}, 0.13f, 0.65f},
                                 AnimalDef{"Penguin", true, Penguin, Waddle, Orange, {0.22f, 0.3f, 0}, 0.14f, 0.65f},
                                 AnimalDef{"Bear", false, Bear, Trot, DarkWood, {0.4f, 0.7f, 0.5f}, 0.24f, 0.85f},
                                 AnimalDef{"Boar", false, Boar, Trot, Ink, {0.34f, 0.5f, 0.45f}, 0.15f, 0.75f}}) {
        // Captures `def` by value, because the list ends with the loop while the template is built
        // later.
        Templates::Register("Animals/" + def.name, [def](Object& root) { AnimalBlueprint::Build(root, def); });
    }
}

}  // namespace brisquel
