/*
 * Builds the stock pieces of clothing and facial features that costumes are put together from.
 * Each drawing method appends coloured meshes to the head, suitHead or body model, and keeps no
 * other state. Places on the face come from yaw and pitch through OnHead, while most other pieces
 * use coordinates relative to the head's centre or the hips. Paired pieces are given for the +x
 * side.
 */
#include "content/figure/outfit.h"

namespace brisquel {
namespace {

using namespace Palette;
using namespace Shape;

constexpr float R = Outfit::HeadRadius;

}  // namespace

Place Outfit::OnHead(float yaw, float pitch, Vec3 scale, float lift) {
    // Pitch is negated because a positive turn about x tips +z downwards. OnHead(0, 0) lands at
    // (0, 0, 0.46), and lift moves the spot in or out along that ray.
    const Vec3 turn(-pitch, yaw, 0);
    return {Euler(turn) * Axis::Forward * (R + lift), turn, scale};
}

Place Outfit::FromHead(float yaw, float pitch, Vec3 scale, float lift) {
    // The base is sunk 0.04 into the head, so the flat end of a cone leaves no gap on the curved
    // surface. Adding 90 to x works because OnHead leaves the roll at zero.
    Place place = OnHead(yaw, pitch, scale, lift - 0.04f);
    place.turn.x += 90;
    return place;
}

void Outfit::Eyes(Color color, float lift) {
    head.AddPair(Sphere(0.062f, 8), color, OnHead(21, -2, {1, 1.4f, 0.5f}, lift - 0.005f));
    // The highlight has to stand in front of the eye: it reaches 0.016 + 0.022 = 0.038 beyond the
    // head, the eye 0.031 - 0.005 = 0.026.
    head.AddPair(Sphere(0.022f, 5), White, OnHead(22.5f, 2, Vec3(1), lift + 0.016f));
}

void Outfit::Smile() {
    const std::vector<Vec3> lips{OnHead(-11, -18).at, OnHead(-6, -22).at, OnHead(0, -23.5f).at, OnHead(6, -22).at,
                                 OnHead(11, -18).at};
    head.Add(Tube(lips, 0.018f, 0.018f, 4), Color::Hex(0x8A2F3A));
}

void Outfit::Cheeks() {
    head.AddPair(Sphere(0.07f, 6), Color::Hex(0xFF9C9C), OnHead(37, -17, {1.1f, 0.8f, 0.3f}, -0.012f));
}

void Outfit::Frown(Color color) {
    Place brow = OnHead(21, 12);
    // The roll raises the outer end of the brow and lowers the inner one.
    brow.turn.z = 20;
    head.AddPair(Box({0.22f, 0.065f, 0.07f}, 0.03f), color, brow);
}

void Outfit::Muzzle(Color color, Color nose) {
    head.Add(Sphere(0.16f), color, OnHead(0, -20, {1.15f, 0.85f, 0.8f}, -0.02f));
    head.Add(Sphere(0.06f, 8), nose, OnHead(0, -14, {1.25f, 0.9f, 0.9f}, 0.1f));
}

void Outfit::Beard(Color color) {
    head.Add(Sphere(0.3f), color, OnHead(0, -46, {1.05f, 1, 0.7f}, -0.04f));
    head.AddPair(Sphere(0.18f, 8), color, OnHead(44, -30, {1, 1.2f, 0.7f}, -0.05f));
    head.AddPair(Sphere(0.09f, 6), color.Lighter(0.15f), OnHead(11, -19, {1.5f, 0.75f, 0.8f}, 0.06f));
}

void Outfit::RoundEars(Color color, Color inside) {
    head.AddPair(Sphere(0.16f), color, {.at = {0.33f, 0.39f, 0}, .scale = {1, 1, 0.6f}});
    // The inside shows because it reaches further forward: 0.06 + 0.09 * 0.5 = 0.105, against 0.16
    // * 0.6 = 0.096 for the ear.
    head.AddPair(Sphere(0.09f, 8), inside, {.at = {0.34f, 0.41f, 0.06f}, .scale = {1, 1, 0.5f}});
}

void Outfit::Horns(Color color, float size) {
    const MeshData horn =
        Tube({{-0.05f, -0.03f, 0}, {0.14f, 0.05f, 0}, {0.25f, 0.2f, 0}, {0.25f, 0.4f, 0}}, 0.115f, 0.015f, 7);
    head.AddPair(horn, color, {.at = {0.35f, 0.28f, 0.03f}, .scale = Vec3(size)});
}

void Outfit::Hair(Color color) {
    head.Add(Dome(R + 0.025f, 16), color, {.turn = {-32, 0, 0}});
}

void Outfit::Hood(Color color) {
    // The arc stops at -38 degrees, which leaves a round opening, and the turn of -82 swings it to
    // the face. The opening has radius 0.495 * cos 38 = 0.39 and lies 0.495 * sin 38 = 0.305 from
    // the centre. The torus below traces that edge, so change both together.
    head.Add(Lathe(Arc(R + 0.035f, -38, 90, 7), 16), color, {.turn = {-82, 0, 0}});
    head.Add(Torus(0.385f, 0.04f, 16, 5), color, {.at = {0, -0.043f, 0.3f}, .turn = {-82, 0, 0}});
}

void Outfit::Beanie() {
    const Place tilted{.at = {0, 0.13f, -0.04f}, .turn = {-18, 0, 0}};
    // Only the crown takes the suit's colour; the brim and bobble stay Snow.
    suitHead.Add(Dome(R - 0.01f, 16), White, tilted);
    head.Add(Torus(R - 0.025f, 0.075f, 16), Snow, tilted);
    head.Add(Sphere(0.14f, 8), Snow, {.at = {0, 0.64f, -0.2f}});
}

void Outfit::Scarf(Color color) {
    body.Add(Torus(0.24f, 0.095f, 12), color, {.at = {0, 0.53f, 0}});
    body.Add(Box({0.17f, 0.4f, 0.07f}, 0.03f), color, {.at = {0.13f, 0.38f, -0.38f}, .turn = {28, 0, 12}});
}

void Outfit::Belly(Color color) {
    body.Add(Sphere(0.24f), color, {.at = {0, 0.2f, 0.18f}, .scale = {1, 1.12f, 0.72f}});
}

void Outfit::Belt(Color color, Color buckle) {
    body.Add(Cylinder(0.345f, 0.1f, 0.02f, 14), color, {.at = {0, 0.1f, 0}, .scale = {1, 1, 0.92f}});
    body.Add(Box({0.15f, 0.13f, 0.05f}, 0.02f), buckle, {.at = {0, 0.1f, 0.32f}});
}

void Outfit::Buttons(Color color) {
    for (const float height : {0.14f, 0.32f})
        body.Add(Sphere(0.045f, 6), color, {.at = {0, height, 0.315f - height * 0.1f}});
}

void Outfit::Cape(Color color) {
    const Outline cloth{{-0.24f, 0}, {0.24f, 0}, {0.46f, -0.74f}, {0.2f, -0.82f}, {-0.2f, -0.82f}, {-0.46f, -0.74f}};
    // The outline hangs down from y = 0, so the turn pivots at the shoulders and swings the hem
    // backwards.
    body.Add(Extrude(cloth, 0.07f, 0.03f), color, {.at = {0, 0.55f, -0.23f}, .turn = {24, 0, 0}});
}

void Outfit::Wings(Color color, float size) {
    Model wing;
    wing.Add(Sphere(0.16f, 8), color, {.at = {0.3f, 0.14f, 0}, .turn = {0, 0, 30}, .scale = {2.1f, 1, 0.3f}});
    wing.Add(Sphere(0.12f, 8), color, {.at = {0.25f, -0.06f, 0}, .turn = {0, 0, -10}, .scale = {2.1f, 1, 0.3f}});
    body.AddPair(wing, {.at = {0.05f, 0.33f, -0.3f}, .turn = {0, 25, 0}, .scale = Vec3(size)});
}

void Outfit::Tail(Color color, float radius, float endRadius) {
    body.Add(
        Tube({{0, 0.08f, -0.2f}, {0, -0.02f, -0.45f}, {0, 0.04f, -0.68f}, {0, 0.26f, -0.8f}}, radius, endRadius, 7),
        color);
}

void Outfit::Tanks(Color color, Color trim) {
    body.AddPair(Capsule(0.14f, 0.6f), color, {.at = {0.145f, 0.25f, -0.39f}});
    body.AddPair(Cylinder(0.15f, 0.09f, 0, 8), trim, {.at = {0.145f, 0.28f, -0.39f}});
}

}  // namespace brisquel
