/*
 * Turns a figure into a racer's body: `BuildFigure` makes the joints first, then the skin
 * component is added and given the feet that came back. A look named "Family" gets the derived
 * component, two small figures and two shoulder anchors as well.
 */
#include "content/figure/character_skin_blueprint.h"

#include "content/figure/looks.h"
#include "content/kit/shapes.h"
#include "racer/character_skin.h"

namespace brisquel {
namespace {

/// Lies along x with a curled tip at both ends, since the left and the right one are turned opposite ways.
Model SkiModel() {
    Model ski;
    ski.Add(Shape::Box({1.3f, 0.06f, 0.24f}, 0.03f), Palette::Orange, {.at = {0, 0.03f, 0}});
    ski.AddPair(Shape::Box({0.3f, 0.06f, 0.24f}, 0.03f), Palette::Gold, {.at = {0.75f, 0.1f, 0}, .turn = {0, 0, 30}});
    return ski;
}

Object& AddChildFigure(Object& root, bool isLeft) {
    Object& child = root.AddChild(isLeft ? "MiniLeft" : "MiniRight", {isLeft ? -0.85f : 0.85f, 0, -0.25f});
    BuildFigure(child, ChildLook(isLeft));
    return child;
}

}  // namespace

void CharacterSkinBlueprint::Build(Object& root, const Look& look) {
    const Figure figure = BuildFigure(root, look);
    const bool isFamily = look.name == "Family";
    CharacterSkin& skin = isFamily ? root.Add<FamilyCharacterSkin>() : root.Add<CharacterSkin>();
    skin._footLeft = figure.footLeft;
    skin._footRight = figure.footRight;
    skin._skiBoardPrefab = [](Object& board) { board.Add<MeshRenderer>(SharedMesh("Ski", SkiModel)); };
    // The cast holds because `isFamily` also chose the type that was added above.
    if (isFamily) AddFamily(static_cast<FamilyCharacterSkin&>(skin), figure.body);
}

void CharacterSkinBlueprint::AddFamily(FamilyCharacterSkin& skin, Object& body) {
    skin._miniLeftTrn = AddChildFigure(skin.GetObject(), true);
    skin._miniRightTrn = AddChildFigure(skin.GetObject(), false);
    // The shoulders hang from the trunk and so lean and turn with it, whereas the children stand
    // under the root and are moved by animators of their own.
    skin._leftShoulderTrn = body.AddChild("ShoulderL", {-0.5f, 0.5f, 0});
    skin._rightShoulderTrn = body.AddChild("ShoulderR", {0.5f, 0.5f, 0});
}

}  // namespace brisquel
