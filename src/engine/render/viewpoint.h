#pragma once

#include <array>

#include "engine/render/bounds.h"

namespace brisquel {

/// Where a picture is taken from, and what lies within it.
class Viewpoint {
public:
    Viewpoint(Vec3 position, Quat rotation, const Mat4& projection);

    Vec3 Position() const { return _position; }
    Quat Rotation() const { return _rotation; }
    Vec3 Forward() const { return _rotation * Axis::Forward; }
    const Mat4& Projection() const { return _projection; }
    /// From the world to clip space.
    const Mat4& Matrix() const { return _matrix; }
    /// May say yes for a box just outside a corner of the view.
    bool Sees(const Bounds& bounds) const;

private:
    Vec3 _position;
    Quat _rotation;
    Mat4 _projection;
    Mat4 _matrix;
    std::array<Vec4, 6> _planes;
};

}  // namespace brisquel
