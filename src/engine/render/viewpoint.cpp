/*
 * Builds a camera's world-to-clip matrix, and tests boxes against the six planes taken from it.
 */
#include "engine/render/viewpoint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brisquel {

Viewpoint::Viewpoint(Vec3 position, Quat rotation, const Mat4& projection)
    : _position(position),
      _rotation(rotation),
      _projection(projection),
      _matrix(projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position)) {
    const Mat4 rows = glm::transpose(_matrix);
    // A point is in view where x is at least -w, so row 3 plus row 0 gives the left plane, facing
    // inwards.
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Viewpoint::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::all_of(_planes.begin(), _planes.end(), [&](const Vec4& plane) {
        // Tests the corner furthest inwards: a centre 1 outside with a reach of 2 gives 1, so the
        // box counts as seen.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace brisquel
