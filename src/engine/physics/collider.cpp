/*
 * Works out a collider's shape in the world, and keeps the collider entered in the physics world
 * while it is enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace brisquel {

Collider::Collider(ShapeKind kind, Vec3 center, Vec3 size, bool isTrigger)
    : _kind(kind), _center(center), _size(size), _isTrigger(isTrigger) {}

Collider::~Collider() = default;

WorldShape Collider::Shape() const {
    const Object& object = GetObject();
    Vec3 half = glm::abs(_size * object.WorldScale()) * 0.5f;
    if (_kind == ShapeKind::Sphere) half = Vec3(std::max({half.x, half.y, half.z}));
    if (_kind == ShapeKind::Capsule) {
        // The half height never falls below the radius: a capsule of radius 0.5 and height 2,
        // scaled by 3 in x alone, gets 1.5 on all three axes.
        const float radius = std::max(half.x, half.z);
        half = {radius, std::max(half.y, radius), radius};
    }
    return {_kind, object.ToWorld(_center), object.Rotation(), half};
}

void Collider::OnEnable() {
    ListedComponent::OnEnable();
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    ListedComponent::OnDisable();
}

Collider::Touches& Collider::Watch(Touches& touches) {
    // Only the first request for a subject marks the proxy as moved, and without a proxy there is
    // nothing to mark.
    if (!std::exchange(_isWatched, true) && _proxy) _proxy->hasMoved = true;
    return touches;
}

}  // namespace brisquel
