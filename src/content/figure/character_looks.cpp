/*
 * Dresses the figures: each look pairs colours, proportions and a face with a function that piles
 * shapes onto an `Outfit`. `Dressed` in figure.cpp calls that function after it has laid down the
 * head sphere and the features that the face asks for, so the code here adds to a head that
 * already exists. Shapes put in `head`, `body` and `hand` keep their own colours, while `suitHead`
 * takes the colour of the suit. Body shapes are later widened by the look's girth, and hand shapes
 * hang from the right mitt alone.
 */
#include "content/figure/looks.h"

namespace brisquel {
namespace {

using namespace Palette;
using namespace Shape;

constexpr Color Night = Color::Hex(0x39406B);
constexpr Color Tan = Color::Hex(0xEDB083);
constexpr Color Moss = Color::Hex(0x7FB547);
constexpr Color Ivory = Color::Hex(0xFFF1D6);
constexpr Color Lava = Color::Hex(0xFF6A1F);

void Goggles(Outfit& o, Color lens) {
    o.head.AddPair(Cylinder(0.13f, 0.12f, 0.03f, 10), Navy, Outfit::FromHead(20, 42, Vec3(1), 0.11f));
    // Narrower than the rim, but 0.01 longer and set 0.01 farther out, so the lens shows in front
    // instead of vanishing inside it.
    o.head.AddPair(Cylinder(0.095f, 0.13f, 0.02f, 10), lens, Outfit::FromHead(20, 42, Vec3(1), 0.12f));
}

void Headband(Outfit& o, Color color) {
    o.head.Add(Torus(0.445f, 0.055f, 16), color, {.at = {0, 0.22f, 0}});
    o.head.AddPair(Box({0.1f, 0.42f, 0.04f}, 0.02f), color, {.at = {0.12f, 0.1f, -0.6f}, .turn = {48, 0, 24}});
}

void Tusks(Outfit& o, float length) {
    o.head.Add(Sphere(0.13f, 8), Ink, Outfit::OnHead(0, -25, {1.7f, 0.7f, 0.4f}, -0.01f));
    o.head.AddPair(Cone(0.05f, length, 0, 6), Ivory, {.at = {0.14f, -0.27f, 0.41f}, .turn = {14, 0, -8}});
}

void Rival(Outfit& o) {
    o.Beanie();
    o.Scarf(Snow);
}

void Racer(Outfit& o) {
    Rival(o);
    Goggles(o, Gold);
    o.Buttons(Snow);
}

void Ninja(Outfit& o) {
    o.Hood(Night);
    // Half a turn makes the dome a cup around the chin, and the further 15 degrees lower its rim
    // in front, which leaves the eyes free. The extra 0.02 of radius keeps the cloth outside the
    // skin.
    o.head.Add(Dome(Outfit::HeadRadius + 0.02f, 16), Night, {.at = {0, -0.03f, 0}, .turn = {195, 0, 0}});
    o.Frown(Ink);
    Headband(o, Red);
    o.Belt(Red, Red);
    // The three parts of the sword lie on one line, tilted by 48 degrees. The gold guard is about
    // 0.45 from the middle of this one, half its length of 0.9, and the grip begins there. A new
    // tilt needs new places for both.
    o.body.Add(Cylinder(0.045f, 0.9f, 0, 6), Ink, {.at = {0, 0.3f, -0.34f}, .turn = {0, 0, 48}});
    o.body.Add(Cylinder(0.1f, 0.04f, 0, 8), Gold, {.at = {-0.33f, 0.6f, -0.34f}, .turn = {0, 0, 48}});
    o.body.Add(Cylinder(0.045f, 0.24f, 0, 6), Red, {.at = {-0.43f, 0.69f, -0.34f}, .turn = {0, 0, 48}});
}

void Muscle(Outfit& o) {
    // A pitch of 90 is the crown, so the tufts run from the forehead over the top to the back.
    // They are white and go in `suitHead`, so that they take on the suit's tint.
    for (const float pitch : {52.0f, 78.0f, 104.0f, 130.0f})
        o.suitHead.Add(Sphere(0.16f, 8), White, Outfit::OnHead(0, pitch, {0.7f, 1, 1.3f}));
    o.Frown(DarkWood);
    Headband(o, Snow);
    o.body.AddPair(Sphere(0.17f), Tan, {.at = {0.13f, 0.36f, 0.15f}, .scale = {1, 0.85f, 0.85f}});
    o.body.AddPair(Sphere(0.17f), Tan, {.at = {0.3f, 0.46f, 0}, .scale = {1, 1.3f, 1}});
    o.Belt(Ink);
}

void Mage(Outfit& o) {
    o.Beard(Snow);
    o.head.Add(Cylinder(0.68f, 0.06f, 0.025f, 16), Purple, {.at = {0, 0.26f, -0.02f}, .turn = {-12, 0, 0}});
    o.head.Add(
        Tube({{0, 0.28f, -0.02f}, {0, 0.56f, -0.08f}, {0, 0.82f, -0.18f}, {0.12f, 0.98f, -0.38f}}, 0.38f, 0.02f, 12),
        Purple);
    o.head.Add(Extrude(Star(0.12f, 0.055f), 0.05f), Gold, {.at = {0, 0.56f, 0.22f}, .turn = {-32, 0, 0}});
    o.body.Add(Cone(0.44f, 0.45f, 0.3f, 14), Purple, {.at = {0, -0.27f, 0}});
    o.Belt(Gold, Green);
    o.hand.Add(Cylinder(0.035f, 1.1f, 0, 6), Wood, {.at = {0, 0.1f, 0.16f}, .turn = {32, 0, -20}});
    // Sits on the upper end of the staff, 0.6 from its middle and so just past half its length of
    // 1.1. Turning the staff means moving this too.
    o.hand.Add(Sphere(0.13f, 8), Green.Lighter(0.3f), {.at = {0.2f, 0.58f, 0.46f}});
}

void Metal(Outfit& o) {
    o.head.Add(Box({0.66f, 0.2f, 0.3f}, 0.09f, 2), Ink, Outfit::OnHead(0, 2, Vec3(1), -0.11f));
    // These stand in for the eyes, since `Dressed` draws none on a `Face::Blank`.
    o.head.AddPair(Box({0.17f, 0.07f, 0.05f}, 0.02f), Sky.Lighter(0.4f), {.at = {0.14f, 0.02f, 0.49f}});
    o.head.Add(Cylinder(0.44f, 0.1f, 0.03f), Gold, {.at = {0, 0.2f, -0.04f}, .turn = {0, 0, 90}});
    o.head.AddPair(Cylinder(0.15f, 0.12f, 0.03f, 6), Gold, {.at = {0.46f, 0, 0}, .turn = {0, 0, 90}});
    o.body.AddPair(Dome(0.2f, 10), Gold, {.at = {0.31f, 0.42f, 0}, .turn = {0, 0, -30}});
    o.body.Add(Cylinder(0.1f, 0.08f, 0.02f, 8), Sky, {.at = {0, 0.3f, 0.28f}, .turn = {90, 0, 0}});
    o.Belt(Ink);
}

void Parent(Outfit& o) {
    o.Hair(Wood);
    o.head.Add(Sphere(0.2f), Wood, Outfit::OnHead(0, 105, Vec3(1), 0.1f));
    // The torus lies flat until the quarter turn stands it up, to run over the crown from one muff
    // to the other.
    o.head.Add(Torus(0.49f, 0.035f, 16, 4), Snow, {.turn = {90, 0, 0}});
    o.head.AddPair(Sphere(0.17f, 8), Pink, {.at = {0.47f, 0, 0}, .scale = {0.7f, 1, 1}});
    o.Scarf(Pink);
    o.body.Add(Box({0.44f, 0.42f, 0.24f}, 0.1f), Gold, {.at = {0, 0.2f, -0.36f}});
}

void JetPack(Outfit& o) {
    o.Hood(Red);
    Goggles(o, Sky);
    o.Tanks(Steel, Red);
    o.body.AddPair(Cone(0.11f, 0.36f), Gold, {.at = {0.145f, -0.03f, -0.39f}, .turn = {195, 0, 0}});
    o.body.AddPair(Extrude({{0, 0.2f}, {0.6f, -0.06f}, {0.62f, -0.22f}, {0, -0.12f}}, 0.07f, 0.025f), Red,
                   {.at = {0.24f, 0.3f, -0.42f}});
    o.Belt(Navy);
}

void Yeti(Outfit& o) {
    o.Hood(Snow);
    for (const float yaw : {0.0f, 60.0f, 130.0f})
        o.head.AddPair(Cone(0.14f, 0.24f, 0, 6), Snow, Outfit::FromHead(yaw, 62, Vec3(1), 0.03f));
    o.Horns(Navy);
    o.Frown(Snow);
    Tusks(o, 0.15f);
    o.Belly(Ice);
}

void Troll(Outfit& o) {
    o.Frown(DarkWood);
    Tusks(o, 0.26f);
    o.head.Add(Sphere(0.09f, 8), Moss.Darker(0.12f), Outfit::OnHead(0, -10));
    o.head.AddPair(Cone(0.13f, 0.36f, 0, 6), Moss, Outfit::FromHead(90, 10));
    o.head.Add(Tube({{0, 0.4f, 0}, {0, 0.62f, -0.04f}, {0, 0.76f, -0.2f}}, 0.18f, 0.04f, 7), Red);
    o.Belly(Moss.Lighter(0.3f));
    o.Belt(DarkWood, Steel);
    o.hand.Add(Tube({{0, -0.04f, -0.08f}, {0, 0.3f, 0.5f}}, 0.04f, 0.13f, 7), Wood);
}

void Golem(Outfit& o) {
    // Goes around the usual head sphere, whose skin has the same colour in this look, so that
    // nothing of it stands out.
    o.head.Add(Box({0.96f, 0.9f, 0.92f}, 0.2f), Night);
    o.head.AddPair(Box({0.22f, 0.1f, 0.06f}, 0.03f), Gold, {.at = {0.17f, 0.05f, 0.46f}, .turn = {0, 0, 16}});
    o.head.Add(Box({0.4f, 0.08f, 0.06f}, 0.03f), Lava, {.at = {0, -0.18f, 0.46f}});
    o.head.AddRing(5, Cone(0.15f, 0.4f, 0, 5), Lava, {.at = {0, 0.4f, 0.2f}, .turn = {18, 0, 0}});
    o.body.AddPair(Cone(0.13f, 0.36f, 0, 5), Lava, {.at = {0.3f, 0.5f, 0}, .turn = {0, 0, -35}});
    o.Belly(Lava);
}

}  // namespace

const std::vector<Look>& CharacterLooks() {
    // Physiques written without field names below follow the order size, girth, arms, head.
    constexpr Physique Giant{.size = 1.4f, .girth = 1.4f, .arms = 1.45f, .head = 0.9f};
    // Each name must be unique, because figure.cpp keeps finished meshes by name: a second look
    // with the same one would get the first one's shapes and colours. A tintable suit is only the
    // tint to start with, whereas other suits are baked into the mesh.
    static const std::vector<Look> looks{
        {.name = "HyperCasual", .isTintable = true, .dress = Racer},
        {.name = "Ninja",
         .suit = Night,
         .mitts = Red,
         .boots = Ink,
         .physique = {.girth = 0.88f},
         .face = Face::EyesOnly,
         .dress = Ninja},
        {.name = "Muscle",
         .skin = Tan,
         .mitts = Tan,
         .physique = {1.22f, 1.45f, 1.55f, 0.85f},
         .isTintable = true,
         .dress = Muscle},
        {.name = "Mage", .suit = Purple, .boots = DarkWood, .physique = {.size = 1.1f}, .dress = Mage},
        {.name = "Metal",
         .suit = Steel,
         .skin = Steel,
         .mitts = Gold,
         .boots = Rock,
         .physique = {1.15f, 1.2f, 1.25f, 0.92f},
         .face = Face::Blank,
         .gloss = 1,
         .dress = Metal},
        {.name = "Family",
         .suit = Pine,
         .mitts = Pink,
         .boots = DarkWood,
         .physique = {.size = 1.05f},
         .dress = Parent},
        {.name = "JetPack", .suit = Snow, .mitts = Red, .boots = Red, .gloss = 0.5f, .dress = JetPack},
        {.name = "Boss/Boss1",
         .suit = Snow,
         .skin = Ice,
         .mitts = Ice,
         .boots = Ice,
         .physique = Giant,
         .face = Face::EyesOnly,
         .dress = Yeti},
        {.name = "Boss/Boss2",
         .suit = Moss,
         .skin = Moss,
         .mitts = Moss,
         .boots = DarkWood,
         .physique = Giant,
         .face = Face::EyesOnly,
         .dress = Troll},
        {.name = "Boss/Boss3",
         .suit = Night,
         .skin = Night,
         .mitts = Lava,
         .boots = Ink,
         .physique = Giant,
         .face = Face::Blank,
         .dress = Golem},
    };
    return looks;
}

const Look& RivalLook() {
    static const Look look{.name = "Rival", .suit = Lanes[1], .isTintable = true, .dress = Rival};
    return look;
}

const Look& ChildLook(bool isLeft) {
    constexpr Physique Small{.size = 0.45f, .head = 1.15f};
    static const Look left{.name = "LeftChild", .suit = Pink, .physique = Small, .dress = Rival};
    static const Look right{.name = "RightChild", .suit = Gold, .physique = Small, .dress = Rival};
    return isLeft ? left : right;
}

}  // namespace brisquel
