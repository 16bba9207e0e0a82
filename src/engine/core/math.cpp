/*
 * Rotations and directions are built and taken apart here, with fallbacks where a direction is
 * zero or two of them are parallel.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace brisquel {
namespace {

float PositiveAngle(float radians) {
    constexpr float Noise = 1e-4f;
    const float degrees = glm::degrees(radians);
    // -90 becomes 270, but a rounding error just below zero becomes 0 instead of nearly 360.
    return degrees < -Noise ? degrees + 360 : std::max(degrees, 0.0f);
}

/// A unit vector at right angles to both, also when they are parallel.
Vec3 Perpendicular(Vec3 a, Vec3 b, Vec3 preferred) {
    // The second candidate serves when `a` and `b` are parallel, the third when `a` also lies
    // along `preferred`. `a` must be a unit vector for the projection to hold.
    for (const Vec3& candidate :
         {glm::cross(a, b), preferred - a * glm::dot(a, preferred), glm::cross(a, Axis::Forward)}) {
        if (const Vec3 unit = Normalized(candidate); unit != Vec3(0)) return unit;
    }
    return preferred;
}

}  // namespace

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // The third column is where forward ends up; its horizontal length is the cosine of the pitch,
    // never negative. Pitch therefore stays within 90 degrees of level, and Euler angles of (120,
    // 0, 0) come back as (60, 180, 180), the same rotation.
    const float level = std::hypot(basis[2].x, basis[2].z);
    const float pitch = PositiveAngle(std::atan2(-basis[2].y, level));
    // Facing straight up or down, yaw and roll turn about the same axis: give it all to the yaw.
    if (level < 1e-3f) return {pitch, PositiveAngle(std::atan2(-basis[0].z, basis[0].x)), 0};
    return {pitch, PositiveAngle(std::atan2(basis[2].x, basis[2].z)),
            PositiveAngle(std::atan2(basis[0].y, basis[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Perpendicular(forward, -up, Axis::Right);
    // The top is worked out again from the other two axes, since `up` may lean and the matrix must
    // have right angles.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians) {
    const Vec3 start = Normalized(from);
    const Vec3 goal = Normalized(to);
    if (start == Vec3(0) || goal == Vec3(0)) return from;
    // Unlike an arc cosine, this stays accurate for nearly equal and nearly opposite directions.
    const float angle = std::atan2(glm::length(glm::cross(start, goal)), glm::dot(start, goal));
    if (angle <= maxRadians) return goal * glm::length(from);
    // For opposite directions any axis at right angles would do; the turn is made about the
    // vertical where possible.
    return glm::angleAxis(maxRadians, Perpendicular(start, goal, Axis::Up)) * from;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    // Returning `to` itself avoids overshoot and lets callers arrive exactly.
    return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, and the nearest multiple of 360 leaves 20.
    return std::remainder(to - from, 360.0f);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace brisquel
