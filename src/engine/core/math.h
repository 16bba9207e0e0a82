#pragma once

#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees unless a name says otherwise.
// Vectors start as zero, quaternions and matrices as the identity.

namespace brisquel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Gravity = -9.81f;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// The rotation about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The angles that `Euler` turns into this rotation, each from 0 up to 360.
Vec3 ToEuler(Quat rotation);
/// The rotation that faces `forward` with its top towards `up`; the identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// Turns `from` towards the direction of `to` by at most `maxRadians`, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// The unit vector, or zero for one too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

/// Clamps into 0..1; not-a-number gives 0.
inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

inline Vec3 WithX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}

inline Vec3 WithY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

inline Vec3 WithZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

}  // namespace brisquel
