#pragma once

#include <string_view>

#include "content/kit/model.h"

namespace brisquel {

class WorldText;

/// What the templates of a course are put together with.
namespace CourseKit {

/// How far above the ground flat things lie.
inline constexpr float DecalLift = 0.015f;
/// In a model that gets a lane's material, white becomes the lane's colour and this a darker tone of it.
inline constexpr Color Shade{0.72f, 0.72f, 0.8f};

/// For coloured scenery, which would turn grey under a night sky without some light of its own.
inline const Material Vivid{.emissive = 0.3f};

/// A child that shows the shared mesh of that name, and casts no shadow.
MeshRenderer& AddFlat(Object& parent, const std::string& name, const std::function<Model()>& build,
                      const Material& material = {});
/// The same with a shadow, for what stands on a field.
MeshRenderer& AddStanding(Object& parent, const std::string& name, const std::function<Model()>& build,
                          const Material& material = {});
/// Gives the object that tag and a box trigger.
void AddTrigger(Object& object, std::string_view tag, Vec3 size, Vec3 center);
/// The trigger that takes a racer off a gimmick or ride. `edge` is where the next piece begins, seen from `end`.
void AddEndTrigger(Object& end, Vec3 edge);
/// White letters with a navy outline.
WorldText& AddText(Object& parent, std::string text, float size, const Place& place);

/// A "^" that points along +y, centred and 1 wide.
Shape::Outline Chevron();
Shape::Outline Circle(float radius, int sides = 16);

}  // namespace CourseKit
}  // namespace brisquel
