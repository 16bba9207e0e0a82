/*
 * Shared helpers for building a course: they hang named meshes, tagged triggers and text on an
 * object, and draw two outlines. Meshes are shared by name under "Course/", so different shapes
 * need different names.
 */
#include "content/course/course_kit.h"

#include "content/kit/ui_kit.h"
#include "content/racer/racer_size.h"
#include "course/in_game_tag_name.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"

namespace brisquel::CourseKit {

MeshRenderer& AddFlat(Object& parent, const std::string& name, const std::function<Model()>& build,
                      const Material& material) {
    MeshRenderer& renderer = AddStanding(parent, name, build, material);
    renderer.SetCastsShadow(false);
    return renderer;
}

MeshRenderer& AddStanding(Object& parent, const std::string& name, const std::function<Model()>& build,
                          const Material& material) {
    return AddPart(parent, name, SharedMesh("Course/" + name, build), {}, material);
}

void AddTrigger(Object& object, std::string_view tag, Vec3 size, Vec3 center) {
    object.SetTag(tag);
    object.Add<BoxCollider>(BoxCollider::Def{.size = size, .center = center, .isTrigger = true});
}

void AddEndTrigger(Object& end, Vec3 edge) {
    // Deep enough for the fastest racer in a long frame, and high enough for one on top of its ball.
    constexpr Vec3 Size{2, 9, 2.5f};
    // Trace: the box's near face lies 0.5 + Radius past the edge, so a racer reaching Radius ahead
    // of its middle touches it once that middle is 0.5 onto the next piece.
    constexpr float FirstTouch = 0.5f + RacerSize::Radius;
    AddTrigger(end, InGameTagName::End, Size, edge + Vec3(0, Size.y / 2 - 1, FirstTouch + Size.z / 2));
}

WorldText& AddText(Object& parent, std::string text, float size, const Place& place) {
    const WorldTextDef def{.style = Ui::StyleOf({.size = size})};
    return AddPlaced(parent, "Text", place).Add<WorldText>(std::move(text), def);
}

Shape::Outline Chevron() {
    return {{0, 0.35f}, {-0.5f, -0.08f}, {-0.5f, -0.38f}, {0, 0.03f}, {0.5f, -0.38f}, {0.5f, -0.08f}};
}

Shape::Outline Circle(float radius, int sides) {
    // The arc stops one step short of a full turn, or its last point would repeat the first: 16
    // sides give 15 steps of 22.5 degrees, ending at 337.5.
    return Shape::Arc(radius, 0, 360 - 360.0f / sides, sides - 1);
}

}  // namespace brisquel::CourseKit
