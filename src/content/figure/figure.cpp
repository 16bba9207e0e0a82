/*
 * Turns a look into a jointed, animated figure. `Dressed` collects the shapes, `MeshesOf` makes
 * them into meshes once for each look name, and `BuildFigure` hangs these on a tree of joints
 * through `Rigger` and adds the animator. The clips refer to joints by the names given here, so a
 * new name has to go into clips.cpp as well. A tintable look keeps its suit in separate meshes,
 * whose tints `MatchingSuit` holds together.
 */
#include "content/figure/figure.h"

#include <map>

#include "content/figure/clips.h"
#include "engine/anim/animator.h"

namespace brisquel {
namespace {

using namespace Palette;
using namespace Shape;

constexpr float HipHeight = 0.5f;
constexpr float ShoulderHeight = 0.43f;
constexpr float NeckHeight = 0.55f;
constexpr float ArmLength = 0.4f;
/// Keeps faces warm under the cool ambient light.
constexpr float Glow = 0.3f;

/// What one joint shows: the suit, modelled in white, and everything else.
struct Piece {
    Model suit;
    Model trim;

    Model InColor(Color color) const { return Model().Add(suit.Data(), color).Add(trim); }
};

/// A piece ready to draw. Unless the figure is tintable, its suit is merged into the trim.
struct PieceMeshes {
    MeshPtr suit;
    MeshPtr trim;
};

struct FigureMeshes {
    PieceMeshes body, head, armLeft, armRight, leg;
};

/// Keeps the pieces of a suit in the material of the first.
class MatchingSuit : public Component {
public:
    std::vector<Ref<MeshRenderer>> pieces;

private:
    // Runs late in the frame, so that a tint set during the updates reaches the other pieces in
    // the same frame.
    void LateUpdate() override {
        for (const Ref<MeshRenderer>& piece : pieces) piece->GetMaterial().tint = pieces.front()->GetMaterial().tint;
    }
};

Outfit Dressed(const Look& look) {
    Outfit outfit;
    outfit.head.Add(Sphere(Outfit::HeadRadius, 18), look.skin);
    if (look.face != Face::Blank) outfit.Eyes();
    if (look.face == Face::Friendly) {
        outfit.Smile();
        outfit.Cheeks();
    }
    if (look.dress) look.dress(outfit);
    return outfit;
}

Piece Trunk(const Look& look, const Outfit& outfit) {
    const Outline profile{{0, -0.14f},   {0.2f, -0.1f},  {0.31f, 0.02f}, {0.335f, 0.17f},
                          {0.3f, 0.38f}, {0.21f, 0.54f}, {0.1f, 0.6f}};
    const Place girth{.scale = {look.physique.girth, 1, look.physique.girth}};
    return {Model().Add(Lathe(profile, 14), White, {.scale = girth.scale * Vec3(1, 1, 0.9f)}),
            Model().Add(outfit.body, girth)};
}

// The origin is the shoulder. The sleeve is 0.48 long about a middle at -0.16, so it runs from
// 0.08 above the shoulder down to the middle of the mitt at -0.4.
Piece Arm(const Look& look, const Model& held) {
    const Place mitt{.at = {0, -ArmLength, 0}};
    return {Model().Add(Capsule(0.1f, ArmLength + 0.08f), White, {.at = {0, 0.04f - ArmLength / 2, 0}}),
            Model().Add(Sphere(0.135f, 8), look.mitts, mitt).Add(held, mitt)};
}

// The boot is 0.22 tall with its middle 0.11 above -0.5, so the sole lies at -0.5: on the ground
// when the hips are at `HipHeight`.
Piece Leg(const Look& look) {
    return {Model().Add(Capsule(0.12f, 0.46f), White, {.at = {0, -0.15f, 0}}),
            Model().Add(Box({0.26f, 0.22f, 0.38f}, 0.1f, 2), look.boots, {.at = {0, 0.11f - HipHeight, 0.05f}})};
}

// Only the name is the key, so a look with a known name gets the old meshes even if its colours
// differ. References stay valid as more looks are added, because a map does not move its elements.
const FigureMeshes& MeshesOf(const Look& look) {
    static std::map<std::string, FigureMeshes> made;
    if (const auto found = made.find(look.name); found != made.end()) return found->second;

    const auto finish = [&look](const Piece& piece) {
        const auto meshOf = [](const Model& model) { return model.IsEmpty() ? nullptr : model.Build(); };
        return look.isTintable ? PieceMeshes{meshOf(piece.suit), meshOf(piece.trim)}
                               : PieceMeshes{nullptr, piece.InColor(look.suit).Build()};
    };
    const Outfit outfit = Dressed(look);
    return made[look.name] = {finish(Trunk(look, outfit)), finish({outfit.suitHead, outfit.head}),
                              finish(Arm(look, {})), finish(Arm(look, outfit.hand)), finish(Leg(look))};
}

class Rigger {
public:
    Rigger(Object& root, const Look& look)
        : _look(look), _suit(look.isTintable ? &root.Add<MatchingSuit>() : nullptr) {}

    Object& AddJoint(Object& parent, std::string name, const Place& place, const PieceMeshes& meshes,
                     Vec3 meshOffset = {}) {
        Object& joint = AddPlaced(parent, std::move(name), place);
        const Place offset{.at = meshOffset};
        // A suit mesh exists only for a tintable look, which is also when `_suit` is set.
        if (meshes.suit)
            _suit->pieces.emplace_back(AddPart(joint, "Suit", meshes.suit, offset,
                                               {.tint = _look.suit, .emissive = Glow, .gloss = _look.gloss}));
        if (meshes.trim) AddPart(joint, "Trim", meshes.trim, offset, {.emissive = Glow, .gloss = _look.gloss});
        return joint;
    }

private:
    const Look& _look;
    MatchingSuit* _suit;
};

}  // namespace

Figure BuildFigure(Object& root, const Look& look) {
    const FigureMeshes& meshes = MeshesOf(look);
    const auto [size, girth, arms, head] = look.physique;
    const auto shoulder = [&](float side) {
        return Place{{side * 0.29f * girth, ShoulderHeight, 0}, {0, 0, side * 20}, Vec3(arms)};
    };
    const auto hip = [&](float side) { return Place{.at = {side * 0.16f * girth, 0, 0}}; };

    Rigger rigger(root, look);
    // The size is applied at ground level, so a figure grows upward from its feet: at 1.4 the hips
    // are at 0.7 and the soles still at 0.
    Object& hips = AddPlaced(root, "Base", {.scale = Vec3(size)}).AddChild("Hips", {0, HipHeight, 0});
    // The trunk has to be the first joint with a suit, since `MatchingSuit` copies the tint of its
    // first piece to the others.
    Object& body = rigger.AddJoint(hips, "Body", {}, meshes.body);
    // The mesh is raised by 0.38 within its joint, so that the head nods about the neck and not
    // about its own middle.
    rigger.AddJoint(body, "Head", {.at = {0, NeckHeight, 0}, .scale = Vec3(head)}, meshes.head, {0, 0.38f, 0});
    rigger.AddJoint(body, "ArmL", shoulder(-1), meshes.armLeft);
    rigger.AddJoint(body, "ArmR", shoulder(1), meshes.armRight);
    const Vec3 sole(0, -HipHeight, 0);
    Object& footLeft = rigger.AddJoint(hips, "LegL", hip(-1), meshes.leg).AddChild("FootL", sole);
    Object& footRight = rigger.AddJoint(hips, "LegR", hip(1), meshes.leg).AddChild("FootR", sole);
    return {root.Add<Animator>(FigureClips()), *body.GetInChildren<MeshRenderer>(), body, footLeft, footRight};
}

// Bakes the suit's colour in even for a tintable look, as a lone model has no separate suit to
// tint.
Model HeadModel(const Look& look) {
    const Outfit outfit = Dressed(look);
    return Piece{outfit.suitHead, outfit.head}.InColor(look.suit);
}

}  // namespace brisquel
