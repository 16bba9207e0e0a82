#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace brisquel {

/// The place of an `Object`: position, rotation and scale within its parent, and what follows from them in the world.
/// A scale of zero is legal, and nothing here makes a NaN of it.
class Transform {
public:
    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_local.rotation); }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales up the tree; approximate under a parent that is both stretched and turned.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    /// Moves by an offset in world space.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about the transform's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_local.rotation * Euler(degrees)); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Differs from its earlier values whenever the place in the world may have changed.
    std::uint32_t Revision() const;

protected:
    void SetParentTransform(const Transform* parent, bool keepWorldPlace);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    const Pose& World() const;

    Pose _local;
    const Transform* _parentTransform = nullptr;

    // Worked out when asked for: a change marks only this transform, and children notice by the parent's revision.
    mutable Pose _world;
    mutable Mat4 _worldMatrix;
    mutable std::uint32_t _revision = 0;
    mutable std::uint32_t _parentRevision = 0;
    mutable bool _isStale = true;
};

}  // namespace brisquel
