/*
 * Defines the normal mode's skins as a table of looks, each pairing colours and proportions with a
 * function that dresses the figure. Such a function receives an Outfit and adds pieces to its
 * head, body and hand models, mixing the stock pieces with shapes of its own. The chosen face and
 * the function depend on each other: a look with a blank or eyes-only face has to get its other
 * features from its dress function. The table is built once and handed out by reference, and other
 * code picks entries from it by name and by position.
 */
#include "content/figure/looks.h"

namespace brisquel {
namespace {

using namespace Palette;
using namespace Shape;

constexpr float R = Outfit::HeadRadius;
constexpr Color Cream = Color::Hex(0xFFF1D6);
constexpr Color Coal = Color::Hex(0x323B54);
constexpr Color Ginger = Color::Hex(0xFFA24C);
constexpr Color Fawn = Color::Hex(0xC98B55);
constexpr Color Leaf = Color::Hex(0x62D24F);
constexpr Color Teal = Color::Hex(0x22C3B0);
constexpr Color Lilac = Color::Hex(0xEBDDFF);

void Beanie(Outfit& o) {
    o.Beanie();
    o.Scarf(Gold);
    o.Buttons(Snow);
}

void Penguin(Outfit& o) {
    o.Hood(Coal);
    // A cone grows along +y, hence FromHead. After that turn, local z runs up and down the face,
    // so the scale makes the beak wide and flat.
    o.head.Add(Cone(0.12f, 0.24f), Orange, Outfit::FromHead(0, -15, {1.3f, 1, 0.7f}));
    // The tuft starts at 0.45, inside the hood's radius of 0.495, so its root stays hidden.
    o.head.Add(Tube({{0, 0.45f, 0}, {0, 0.62f, -0.03f}, {0, 0.68f, -0.16f}}, 0.07f, 0.02f), Coal);
    o.Cheeks();
    o.Belly(Snow);
    o.Scarf(Red);
}

void Santa(Outfit& o) {
    o.Beard(Snow);
    // The hat is one tapering tube, 0.42 wide in radius at the brim and 0.05 at the drooping tip.
    // The trim below circles its first point, and the bobble of radius 0.12 sits 0.09 from its
    // last, hiding the end.
    o.head.Add(
        Tube({{0, 0.2f, -0.03f}, {0, 0.48f, -0.08f}, {0.14f, 0.68f, -0.16f}, {0.42f, 0.62f, -0.2f}}, 0.42f, 0.05f, 12),
        Red);
    o.head.Add(Torus(0.41f, 0.09f, 16), Snow, {.at = {0, 0.2f, -0.03f}, .turn = {-10, 0, 0}});
    o.head.Add(Sphere(0.12f, 8), Snow, {.at = {0.5f, 0.58f, -0.2f}});
    o.Belt(Ink);
    o.body.Add(Sphere(0.28f), Wood, {.at = {0, 0.25f, -0.42f}});
}

void Cat(Outfit& o) {
    o.head.AddPair(Cone(0.18f, 0.32f), Ginger, {.at = {0.26f, 0.3f, 0}, .turn = {0, 0, -24}, .scale = {1, 1, 0.6f}});
    // The pink inside reaches z = 0.06 + 0.1 * 0.5 = 0.11, just past the ear's 0.18 * 0.6 = 0.108,
    // so it shows from the front.
    o.head.AddPair(Cone(0.1f, 0.2f, 0, 6), Pink,
                   {.at = {0.28f, 0.35f, 0.06f}, .turn = {0, 0, -24}, .scale = {1, 1, 0.5f}});
    for (const float yaw : {-16.0f, 0.0f, 16.0f})
        o.head.Add(Sphere(0.04f, 6), Wood, Outfit::OnHead(yaw, 34, {0.9f, 3, 0.5f}, -0.01f));
    for (const float tilt : {80.0f, 100.0f})
        o.head.AddPair(Cylinder(0.01f, 0.3f, 0, 4), White,
                       {.at = {0.32f, tilt * 0.004f - 0.5f, 0.4f}, .turn = {0, 0, tilt}});
    o.Muzzle(Cream, Pink);
    o.Belly(Cream);
    o.Tail(Ginger, 0.07f, 0.08f);
}

void Viking(Outfit& o) {
    o.Beard(Orange);
    o.Horns(Cream);
    // The dome is smaller than the head yet clears it, because it is raised: at y = 0.14 the
    // head's radius is about 0.44, the dome's 0.45.
    o.head.Add(Dome(R - 0.01f, 16), Steel, {.at = {0, 0.14f, 0}});
    o.head.Add(Torus(R - 0.02f, 0.05f, 16), Gold, {.at = {0, 0.16f, 0}});
    o.Belt(DarkWood);
    // The quarter turn makes the shield's flat side face backwards, with the steel boss standing
    // out from it.
    o.body.Add(Cylinder(0.33f, 0.08f, 0.03f), Red, {.at = {0, 0.24f, -0.35f}, .turn = {90, 0, 0}});
    o.body.Add(Sphere(0.1f, 8), Steel, {.at = {0, 0.24f, -0.38f}});
}

void Snowman(Outfit& o) {
    Model hat;
    hat.Add(Cylinder(0.44f, 0.05f, 0.02f, 16), Coal).Add(Cone(0.27f, 0.42f, 0.3f, 14), Coal);
    // The hat is assembled about its own brim, so one offset and tilt move the brim, crown and
    // band together. The band's radius of 0.29 stands out from the crown, which is 0.27 at its
    // foot.
    o.head.Add(hat.Add(Cylinder(0.29f, 0.1f, 0, 14), Red, {.at = {0, 0.08f, 0}}),
               {.at = {0.05f, 0.35f, -0.02f}, .turn = {-6, 0, -9}});
    o.head.Add(Cone(0.075f, 0.36f), Orange, Outfit::FromHead(0, -10));
    o.Scarf(Green);
    o.Buttons(Ink);
}

void Pirate(Outfit& o) {
    o.Hair(Red);
    const Outline hat{{-0.62f, 0},    {0.62f, 0},      {0.56f, 0.2f},  {0.3f, 0.26f},
                      {0.16f, 0.44f}, {-0.16f, 0.44f}, {-0.3f, 0.26f}, {-0.56f, 0.2f}};
    o.head.Add(Extrude(hat, 0.5f, 0.1f), Ink, {.at = {0, 0.28f, 0.04f}, .turn = {-10, 0, 0}});
    // The star shares the hat's turn of -10 and sits on its tilted front, so move the two
    // together.
    o.head.Add(Extrude(Star(0.11f, 0.05f), 0.03f), Gold, {.at = {0, 0.54f, 0.26f}, .turn = {-10, 0, 0}});
    // Add instead of AddPair leaves the patch on one side. Yaw -21 is the spot where Outfit::Eyes
    // puts the eye on that side.
    o.head.Add(Sphere(0.115f, 8), Ink, Outfit::OnHead(-21, -1, {1, 1, 0.45f}));
    o.Belly(Snow);
    o.Belt(Ink);
    o.hand.Add(Extrude({{0, 0}, {0.08f, 0}, {0.15f, 0.42f}, {0.04f, 0.62f}}, 0.04f), Steel,
               {.at = {0, 0.04f, 0.1f}, .turn = {60, 90, 60}});
}

void Bunny(Outfit& o) {
    o.head.AddPair(Sphere(0.13f), Lilac, {.at = {0.2f, 0.68f, -0.04f}, .turn = {-8, 0, -12}, .scale = {1, 2.8f, 0.6f}});
    // The inner ear is shorter, 0.255 against 0.364 from centre to tip, and set forward so that it
    // comes out in front of the fur.
    o.head.AddPair(Sphere(0.075f, 8), Pink,
                   {.at = {0.2f, 0.7f, 0.01f}, .turn = {-8, 0, -12}, .scale = {1, 3.4f, 0.6f}});
    o.Muzzle(White, Pink);
    o.head.Add(Box({0.11f, 0.1f, 0.03f}, 0.012f), White, Outfit::OnHead(0, -35, Vec3(1), 0.06f));
    o.Cheeks();
    o.Belly(White);
    o.body.Add(Sphere(0.15f, 8), White, {.at = {0, 0.05f, -0.34f}});
    // The turn of 70 points the carrot's tip forwards out of the mitt.
    o.hand.Add(Cone(0.08f, 0.42f), Orange, {.turn = {70, 0, 0}});
}

void Cowboy(Outfit& o) {
    // In this profile x is the distance from the hat's axis and y the height. It runs out under
    // the brim, curls at 0.72, comes back and climbs the crown. The last point is on the axis,
    // which closes the top, and lower than the one before, which dents it.
    const Outline hat{{0.3f, 0},      {0.58f, 0},     {0.72f, 0.1f}, {0.7f, 0.13f}, {0.56f, 0.06f},
                      {0.35f, 0.06f}, {0.31f, 0.36f}, {0.2f, 0.43f}, {0, 0.37f}};
    o.Hair(DarkWood);
    o.head.Add(Lathe(hat, 16), Wood, {.at = {0, 0.26f, -0.03f}, .turn = {-14, 0, 0}});
    // The band lies 0.1 above the hat's origin. With the tilt of 14 degrees, that also takes it
    // 0.1 * tan 14 = 0.025 further back, from -0.03 to -0.055.
    o.head.Add(Torus(0.34f, 0.045f), DarkWood, {.at = {0, 0.36f, -0.055f}, .turn = {-14, 0, 0}});
    o.Scarf(Red);
    o.Belt(DarkWood);
    o.body.Add(Extrude(Star(0.09f, 0.045f), 0.04f), Gold, {.at = {-0.14f, 0.3f, 0.26f}, .turn = {0, -25, 0}});
}

void Reindeer(Outfit& o) {
    Model antler;
    antler.Add(Tube({{0, 0, 0}, {0.12f, 0.22f, 0}, {0.34f, 0.38f, 0}, {0.4f, 0.56f, 0}}, 0.06f, 0.04f), Cream);
    // The side branch starts at (0.1, 0.2), inside the main stem near its second point, so the two
    // join without a gap.
    antler.Add(Tube({{0.1f, 0.2f, 0}, {0.06f, 0.46f, 0}}, 0.05f, 0.04f), Cream);
    o.head.AddPair(antler, {.at = {0.18f, 0.36f, 0}});
    o.head.AddPair(Sphere(0.1f, 8), Fawn, {.at = {0.5f, 0.18f, 0}, .turn = {0, 0, 20}, .scale = {1.7f, 0.9f, 0.5f}});
    o.Muzzle(Cream, Red);
    o.Belly(Cream);
    o.Scarf(Red);
    o.body.Add(Sphere(0.08f, 8), Gold, {.at = {0, 0.42f, 0.32f}});
}

void Chef(Outfit& o) {
    o.Hair(DarkWood);
    o.head.Add(Cylinder(0.33f, 0.3f, 0, 14), White, {.at = {0, 0.44f, -0.03f}});
    o.head.AddRing(5, Sphere(0.24f, 8), White, {.at = {0, 0.68f, 0.21f}});
    // The points lie on the head's surface and begin at yaw 2, so the two halves of the moustache
    // meet under the nose.
    o.head.AddPair(
        Tube({Outfit::OnHead(2, -13).at, Outfit::OnHead(16, -18).at, Outfit::OnHead(29, -12).at}, 0.055f, 0.025f),
        DarkWood);
    o.Scarf(Red);
    o.Buttons(Ink);
    o.hand.Add(Cylinder(0.03f, 0.3f, 0, 5), DarkWood, {.at = {0, 0, 0.18f}, .turn = {90, 0, 0}});
    // The pan begins at z = 0.5 - 0.2 = 0.3, and the handle ends at 0.18 + 0.15 = 0.33, so they
    // overlap. The roll is about z and doesn't change that.
    o.hand.Add(Cylinder(0.2f, 0.06f, 0.02f), Coal, {.at = {0, 0, 0.5f}, .turn = {0, 0, 70}});
}

void Frog(Outfit& o) {
    o.Hood(Leaf);
    // Each ball of the raised eyes reaches further forward than the one before, to 0.28, 0.31 and
    // 0.335, so lid, white and pupil are visible in turn.
    o.head.AddPair(Sphere(0.18f), Leaf, {.at = {0.25f, 0.44f, 0.1f}});
    o.head.AddPair(Sphere(0.13f, 8), White, {.at = {0.25f, 0.46f, 0.18f}});
    o.head.AddPair(Sphere(0.065f, 6), Ink, {.at = {0.25f, 0.47f, 0.27f}});
    o.Belly(Cream);
}

void Astronaut(Outfit& o) {
    o.Hood(White);
    // A thicker ring over the hood's own trim, which it hides completely. It has to follow the
    // place and turn of the torus in Outfit::Hood.
    o.head.Add(Torus(0.39f, 0.06f, 16), Orange, {.at = {0, -0.045f, 0.31f}, .turn = {-82, 0, 0}});
    o.head.AddPair(Cylinder(0.15f, 0.14f, 0.04f, 10), Orange, {.at = {0.5f, 0, -0.03f}, .turn = {0, 0, 90}});
    // The aerial stands on one side, rooted in the earpiece. Its rod ends at 0.3 + 0.25 = 0.55,
    // inside the red ball.
    o.head.Add(Cylinder(0.018f, 0.5f, 0, 4), Steel, {.at = {0.53f, 0.3f, -0.03f}})
        .Add(Sphere(0.055f, 6), Red, {.at = {0.53f, 0.57f, -0.03f}});
    o.body.Add(Box({0.52f, 0.56f, 0.28f}, 0.08f), Steel, {.at = {0, 0.25f, -0.38f}});
    o.body.Add(Box({0.26f, 0.18f, 0.08f}, 0.03f), Blue, {.at = {0, 0.26f, 0.28f}});
}

void PolarBear(Outfit& o) {
    o.RoundEars(Snow, Ice);
    o.Muzzle(Cream);
    o.Scarf(Blue);
    o.body.Add(Sphere(0.1f, 6), Snow, {.at = {0, 0.03f, -0.32f}});
    o.hand.Add(Sphere(0.1f, 8), Ice, {.at = {0, 0, 0.26f}, .scale = {0.6f, 1.2f, 2.4f}});
}

void Knight(Outfit& o) {
    o.Hood(Steel);
    o.head.Add(Torus(0.4f, 0.1f, 14), Rock, {.at = {0, 0.2f, 0.1f}, .turn = {-12, 0, 0}});
    // The plume is a tube that rises from the front of the helmet and falls behind the head,
    // thinning from 0.13 to 0.07.
    o.head.Add(Tube({{0, 0.45f, 0.08f}, {0, 0.72f, -0.05f}, {0, 0.74f, -0.34f}, {0, 0.48f, -0.6f}}, 0.13f, 0.07f, 7),
               Red);
    o.body.AddPair(Dome(0.18f, 8), Rock, {.at = {0.32f, 0.42f, 0}, .turn = {0, 0, -30}});
    o.Cape(Blue);
    o.Belt(DarkWood);
    o.hand.Add(Extrude({{-0.05f, 0}, {0.05f, 0}, {0.06f, 0.55f}, {0, 0.68f}, {-0.06f, 0.55f}}, 0.04f), Snow,
               {.turn = {65, 0, 0}});
    // The guard has the blade's turn of 65 and lies 0.15 along it: 0.15 * cos 65 = 0.06 up and
    // 0.15 * sin 65 = 0.14 forward. A new angle needs a new offset.
    o.hand.Add(Box({0.3f, 0.06f, 0.07f}, 0.025f), Gold, {.at = {0, 0.06f, 0.14f}, .turn = {65, 0, 0}});
}

void Panda(Outfit& o) {
    o.RoundEars(Coal, Coal);
    o.head.AddPair(Sphere(0.125f, 8), Coal, Outfit::OnHead(24, -3, {1, 1.2f, 0.3f}, -0.012f));
    // The patches reach 0.0255 beyond the head, so the eyes are lifted to reach 0.038. At the
    // default lift they would be almost level with the patches. The blank face keeps a second pair
    // from being added underneath.
    o.Eyes(Haze, 0.012f);
    o.Muzzle(White);
    o.Belly(Snow);
    o.hand.Add(Cylinder(0.04f, 0.8f, 0, 6), Leaf, {.at = {0, 0.1f, 0.16f}, .turn = {40, 0, 0}});
}

void Diver(Outfit& o) {
    o.Hood(Coal);
    o.head.Add(Box({0.6f, 0.28f, 0.2f}, 0.1f, 2), Gold, Outfit::OnHead(0, 2, Vec3(1), -0.05f));
    // The glass is smaller than the frame but set 0.02 further out, so the frame shows as a
    // border. The eyes below are placed on the glass, which hides the face behind it.
    o.head.Add(Box({0.5f, 0.19f, 0.2f}, 0.08f, 2), Haze, Outfit::OnHead(0, 2, Vec3(1), -0.03f));
    o.head.AddPair(Sphere(0.05f, 6), Ink, {.at = {0.12f, 0.02f, 0.52f}, .scale = {1, 1.3f, 0.5f}});
    // The hose starts at the mouth, goes round the +x side of the head and ends above it.
    o.head.Add(
        Tube({{0, -0.2f, 0.44f}, {0.36f, -0.2f, 0.36f}, {0.54f, 0.05f, 0.15f}, {0.54f, 0.66f, 0.05f}}, 0.05f, 0.05f),
        Orange);
    o.Tanks(Gold, Coal);
}

void Dino(Outfit& o) {
    o.Hood(Teal);
    // Pitch 90 is the crown, so larger values carry the row of spikes down the back of the head.
    // The narrow x scale makes them thin plates, and the lift of 0.04 cancels the sinking in
    // FromHead.
    for (const float pitch : {62.0f, 95.0f, 128.0f, 161.0f})
        o.head.Add(Cone(0.14f, 0.28f, 0, 6), Gold, Outfit::FromHead(0, pitch, {0.55f, 1, 1}, 0.04f));
    for (const float x : {0.07f, 0.2f})
        o.head.AddPair(Cone(0.05f, 0.12f, 0, 5), White, {.at = {x, 0.32f - x * x * 1.4f, 0.38f}, .turn = {170, 0, 0}});
    o.Belly(Cream);
    o.Tail(Teal, 0.22f, 0.04f);
}

void Robot(Outfit& o) {
    // The box doesn't quite enclose the round head: its underside is at -0.39 and the head goes
    // down to -0.46. The look's skin is Steel as well, so what sticks out matches.
    o.head.Add(Box({0.96f, 0.86f, 0.9f}, 0.16f, 2), Steel, {.at = {0, 0.04f, 0}});
    o.head.Add(Box({0.72f, 0.5f, 0.1f}, 0.05f), Navy, {.at = {0, 0.02f, 0.43f}});
    o.head.AddPair(Box({0.12f, 0.18f, 0.04f}, 0.02f), Teal.Lighter(0.4f), {.at = {0.16f, 0.08f, 0.48f}});
    o.head.Add(Box({0.26f, 0.05f, 0.04f}, 0.02f), Teal.Lighter(0.4f), {.at = {0, -0.12f, 0.48f}});
    o.head.AddPair(Cylinder(0.14f, 0.12f, 0.03f, 8), Orange, {.at = {0.52f, 0, 0}, .turn = {0, 0, 90}});
    o.head.Add(Cylinder(0.025f, 0.26f, 0, 4), Rock, {.at = {0, 0.56f, 0}})
        .Add(Sphere(0.09f, 8), Red, {.at = {0, 0.73f, 0}});
    o.Buttons(Gold);
    o.body.AddPair(Torus(0.11f, 0.04f, 8, 4), Gold, {.at = {0.13f, 0.25f, -0.42f}, .turn = {90, 0, 0}});
}

void Clown(Outfit& o) {
    // Three pairs of puffs from the side to the back; starting at yaw 78 keeps the face clear.
    for (const float yaw : {78.0f, 118.0f, 160.0f}) o.head.AddPair(Sphere(0.2f, 8), Orange, Outfit::OnHead(yaw, 14));
    o.head.Add(Sphere(0.095f, 8), Red, Outfit::OnHead(0, -10, Vec3(1), 0.04f));
    o.head.Add(Cone(0.22f, 0.46f, 0, 10), Teal, {.at = {0, 0.38f, 0}})
        .Add(Sphere(0.08f, 6), Gold, {.at = {0, 0.85f, 0}});
    o.body.AddRing(8, Sphere(0.12f, 6), White, {.at = {0, 0.52f, 0.26f}, .scale = {1, 0.6f, 1.1f}});
    o.Buttons(Gold);
}

void Bee(Outfit& o) {
    o.Hood(Gold);
    o.head.AddPair(Tube({{0.14f, 0.42f, 0.1f}, {0.2f, 0.66f, 0.14f}, {0.32f, 0.76f, 0.2f}}, 0.025f, 0.025f, 4), Coal);
    // Centred on the last point of the feeler's tube, so move both together.
    o.head.AddPair(Sphere(0.075f, 6), Coal, {.at = {0.32f, 0.76f, 0.2f}});
    for (const float height : {0.08f, 0.3f})
        o.body.Add(Cylinder(0.335f, 0.1f, 0.02f, 14), Coal, {.at = {0, height, 0}, .scale = {1, 1, 0.92f}});
    o.Wings(Haze);
}

void Unicorn(Outfit& o) {
    o.head.Add(Cone(0.1f, 0.5f), Gold, Outfit::FromHead(0, 52));
    o.head.AddPair(Cone(0.11f, 0.24f, 0, 6), White, Outfit::FromHead(80, 48));
    // The mane is four locks at pitch 84, 114, 144 and 174, from the crown to the back of the
    // head.
    float pitch = 84;
    for (const Color lock : {Pink, Gold, Teal, Purple}) {
        o.head.Add(Sphere(0.17f, 8), lock, Outfit::OnHead(0, pitch, {0.9f, 1.1f, 1}));
        pitch += 30;
    }
    o.Muzzle(Pink.Lighter(0.5f), Pink);
    o.Tail(Pink, 0.06f, 0.15f);
}

void Alien(Outfit& o) {
    o.head.AddPair(Sphere(0.12f, 8), Ink, Outfit::OnHead(25, 0, {1.1f, 1.35f, 0.35f}, -0.01f));
    // Ink eyes vanish against the ink patches, so what this adds to the look is the white
    // highlights, lifted clear of the patches.
    o.Eyes(Ink, 0.02f);
    o.Smile();
    o.head.AddPair(Cone(0.04f, 0.36f, 0.025f, 5), Leaf, Outfit::FromHead(90, 62));
    // FromHead takes 0.04 off, so the ball is centred 0.36 above the head. The stalk ends at 0.32,
    // inside the ball's radius of 0.09.
    o.head.AddPair(Sphere(0.09f, 8), Gold, Outfit::FromHead(90, 62, Vec3(1), 0.4f));
    o.body.Add(Cone(0.2f, 0.12f, 0.42f, 12), Steel, {.at = {0, 0.46f, 0}});
    o.Belt(Steel, Leaf);
}

void King(Outfit& o) {
    o.Hair(Snow);
    o.Beard(Snow);
    o.head.Add(Cone(0.3f, 0.2f, 0.35f, 12), Gold, {.at = {0, 0.34f, 0}}).Add(Dome(0.26f), Red, {.at = {0, 0.46f, 0}});
    o.head.AddRing(6, Cone(0.1f, 0.24f, 0, 5), Gold, {.at = {0, 0.5f, 0.28f}, .turn = {14, 0, 0}});
    // Both rings have six pieces, so a gem meets each spike. A spike 0.24 long, leaning out by 14
    // degrees, has its tip at about (0, 0.73, 0.34), where the gem sits.
    o.head.AddRing(6, Sphere(0.045f, 5), Teal, {.at = {0, 0.74f, 0.34f}});
    o.Cape(Red);
    o.Belt(Gold, Red);
    o.hand.Add(Cylinder(0.03f, 0.6f, 0, 5), Gold, {.at = {0, 0.12f, 0.16f}, .turn = {45, 0, 0}})
        .Add(Sphere(0.1f, 8), Red, {.at = {0, 0.36f, 0.4f}});
}

void Angel(Outfit& o) {
    o.Hair(Gold);
    for (const float yaw : {12.0f, 40.0f, 72.0f})
        o.head.AddPair(Sphere(0.12f, 6), Gold, Outfit::OnHead(yaw, 40 - yaw * 0.3f));
    o.head.Add(Torus(0.28f, 0.045f, 16), Gold.Lighter(0.4f), {.at = {0, 0.7f, -0.04f}, .turn = {-12, 0, 0}});
    o.body.Add(Cone(0.42f, 0.4f, 0.3f, 14), White, {.at = {0, -0.22f, 0}});
    o.Belt(Gold, Ice);
    o.Wings(White, 1.45f);
}

void Imp(Outfit& o) {
    o.Horns(Cream, 0.8f);
    o.Smile();
    o.Frown(Ink);
    o.Wings(Purple.Darker(0.3f), 1.1f);
    o.Tail(Red, 0.05f, 0.035f);
    // The barb sits at the end of the path in Outfit::Tail, (0, 0.26, -0.8), and has to move if
    // that path changes.
    o.body.Add(Cone(0.12f, 0.22f, 0, 4), Red, {.at = {0, 0.24f, -0.79f}, .turn = {-20, 0, 0}});
}

/// A creature that is one colour from head to toe.
Look Furry(const char* name, Color fur, Color paws, void (*dress)(Outfit&), float girth = 1) {
    // The skin takes the fur's colour, so the head matches the body. The face has eyes alone,
    // which leaves the muzzle, cheeks or smile to the dress function.
    return {.name = name,
            .suit = fur,
            .skin = fur,
            .mitts = paws,
            .boots = paws,
            .physique = {.girth = girth},
            .face = Face::EyesOnly,
            .gloss = 0.05f,
            .dress = dress};
}

}  // namespace

const std::vector<Look>& SkinLooks() {
    // Built on the first call and never changed after, because templates and sprites keep
    // references to its elements. Fields left out take Look's defaults, and those given must
    // follow the order of its declaration. Moving an entry renumbers the rival headshots, and
    // renaming one that portraits.cpp lists as an avatar breaks its lookup there.
    static const std::vector<Look> looks{
        {.name = "Beanie", .dress = Beanie},
        {.name = "Penguin",
         .suit = Coal,
         .skin = Snow,
         .mitts = Coal,
         .boots = Orange,
         .physique = {.girth = 1.15f},
         .face = Face::EyesOnly,
         .dress = Penguin},
        {.name = "Santa", .suit = Red, .boots = Ink, .physique = {.girth = 1.25f}, .dress = Santa},
        Furry("Cat", Ginger, Cream, Cat, 0.92f),
        {.name = "Viking",
         .suit = Pine,
         .mitts = Wood,
         .boots = DarkWood,
         .physique = {.girth = 1.15f, .arms = 1.15f},
         .dress = Viking},
        {.name = "Snowman",
         .suit = Snow,
         .skin = Snow,
         .mitts = Red,
         .boots = Coal,
         .physique = {.girth = 1.3f},
         .dress = Snowman},
        {.name = "Pirate", .suit = Red.Darker(0.2f), .mitts = Wood, .boots = Ink, .dress = Pirate},
        Furry("Bunny", Lilac, Pink, Bunny, 0.95f),
        {.name = "Cowboy", .suit = Blue, .mitts = Wood, .boots = DarkWood, .dress = Cowboy},
        Furry("Reindeer", Fawn, DarkWood, Reindeer),
        {.name = "Chef", .suit = White, .boots = Coal, .physique = {.girth = 1.2f}, .dress = Chef},
        {.name = "Frog", .suit = Leaf, .mitts = Gold, .boots = Gold, .dress = Frog},
        {.name = "Astronaut",
         .suit = White,
         .mitts = Orange,
         .boots = Orange,
         .physique = {.girth = 1.1f, .arms = 1.1f},
         .gloss = 0.5f,
         .dress = Astronaut},
        Furry("PolarBear", Snow, SnowShade, PolarBear, 1.25f),
        {.name = "Knight", .suit = Steel, .mitts = Rock, .boots = Rock, .gloss = 0.8f, .dress = Knight},
        {.name = "Panda",
         .suit = Coal,
         .skin = Snow,
         .mitts = Coal,
         .boots = Coal,
         .physique = {.girth = 1.25f},
         .face = Face::Blank,
         .dress = Panda},
        {.name = "Diver",
         .suit = Coal,
         .mitts = Teal,
         .boots = Teal,
         .physique = {.girth = 0.9f},
         .face = Face::Blank,
         .gloss = 0.5f,
         .dress = Diver},
        {.name = "Dino",
         .suit = Teal,
         .mitts = Teal,
         .boots = Gold,
         .physique = {.girth = 1.12f, .arms = 0.85f},
         .dress = Dino},
        {.name = "Robot",
         .suit = Rock,
         .skin = Steel,
         .mitts = Orange,
         .boots = Orange,
         .face = Face::Blank,
         .gloss = 0.7f,
         .dress = Robot},
        {.name = "Clown", .suit = Purple, .skin = Cream, .boots = Red, .physique = {.girth = 1.1f}, .dress = Clown},
        {.name = "Bee", .suit = Gold, .mitts = Coal, .boots = Coal, .physique = {.girth = 1.15f}, .dress = Bee},
        Furry("Unicorn", White, Purple, Unicorn),
        {.name = "Alien",
         .suit = Purple,
         .skin = Leaf,
         .mitts = Leaf,
         .boots = Steel,
         .physique = {.girth = 0.85f, .head = 1.1f},
         .face = Face::Blank,
         .dress = Alien},
        {.name = "King", .suit = Purple, .boots = Gold, .physique = {.girth = 1.15f}, .gloss = 0.4f, .dress = King},
        {.name = "Angel", .suit = White, .boots = Gold, .dress = Angel},
        Furry("Imp", Red, Ink, Imp, 0.92f),
    };
    return looks;
}

}  // namespace brisquel
