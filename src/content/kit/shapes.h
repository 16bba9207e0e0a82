#pragma once

#include <vector>

#include "engine/render/mesh.h"

/// The white, smooth-shaded shapes that every model is made of. Each is centred on its origin with its axis along y,
/// unless it says otherwise. `sides` is the number of facets round that axis: spend few on what is small.
namespace brisquel::Shape {

using Outline = std::vector<Vec2>;

/// 12 triangles without a radius; with one, 44 at one step a corner and 92 at two.
MeshData Box(Vec3 size, float radius = 0, int cornerSteps = 1);
MeshData Sphere(float radius, int sides = 10);
/// The upper half of a sphere, standing on its origin and open below.
MeshData Dome(float radius, int sides = 12);
/// `height` includes both caps.
MeshData Capsule(float radius, float height, int sides = 8);
MeshData Cylinder(float radius, float height, float bevel = 0, int sides = 12);
/// Stands on its origin. A `topRadius` cuts the tip off.
MeshData Cone(float radius, float height, float topRadius = 0, int sides = 8);
/// A ring lying flat. `radius` reaches the middle of the tube.
MeshData Torus(float radius, float tubeRadius, int sides = 14, int tubeSides = 6);
/// Turns a profile of (radius, height) points, given from the bottom up, about y. Sharp bends stay sharp.
MeshData Lathe(const Outline& profile, int sides = 12);
/// A simple polygon in x and y, made `depth` thick along z, with its edges rounded off by `bevel`.
MeshData Extrude(Outline outline, float depth, float bevel = 0);
/// A closed hose along a path, tapering from `radius` to `endRadius`.
MeshData Tube(const std::vector<Vec3>& path, float radius, float endRadius, int sides = 6);
/// A plain bar from one point to another; `section` is its width and height.
MeshData Beam(Vec3 from, Vec3 to, Vec2 section);
/// A simple polygon in x and z, lying flat and seen from above only.
MeshData Patch(Outline outline);

Outline Star(float radius, float innerRadius, int points = 5);
/// Points on a circle about the origin, from one angle to another, both included.
Outline Arc(float radius, float fromDegrees, float toDegrees, int steps);

}  // namespace brisquel::Shape
