#pragma once

#include "content/kit/model.h"

/// The floating slabs of snow that a course is made of. Outlines are in x and z, and run anticlockwise from above.
namespace brisquel::Island {

/// The polygon with each corner replaced by a curve that begins `radius` before it.
Shape::Outline Rounded(const Shape::Outline& corners, float radius);
/// A rounded rectangle, centred in x.
Shape::Outline Plot(float width, float nearZ, float farZ, float radius);

/// Snow with its top at y = 0, on a keel of ice that reaches `keel` further down.
Model Slab(const Shape::Outline& outline, float keel = 4);
/// A little one with a few trees, to float beside the course. The seed picks its shape.
Model Islet(int seed);

}  // namespace brisquel::Island
