/*
 * Works out world poses on demand. Setters change the local pose and mark it stale, while `World`
 * climbs the parents and recomputes where a node is stale or its parent's revision has moved on. A
 * change high in the tree therefore costs its descendants nothing until one of them is asked.
 */
#include "engine/scene/transform.h"

namespace brisquel {
namespace {

/// Divides each axis, taking `fallback` on those where the divisor is zero.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing (4, 6, 2) by (2, 0, 1) with a fallback of (1, 1, 1) gives (2, 1, 2).
        if (std::abs(divisor[axis]) > 1e-12f) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    _isStale |= position != _local.position;
    _local.position = position;
}

void Transform::SetLocalRotation(Quat rotation) {
    _isStale |= rotation != _local.rotation;
    // Unit length makes the conjugate equal the inverse, which `SetRotation` and `ToLocal` depend
    // on.
    _local.rotation = glm::normalize(rotation);
}

void Transform::SetLocalScale(Vec3 scale) {
    _isStale |= scale != _local.scale;
    _local.scale = scale;
}

const Mat4& Transform::WorldMatrix() const {
    World();
    return _worldMatrix;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parentTransform ? _parentTransform->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parentTransform ? glm::conjugate(_parentTransform->Rotation()) * rotation : rotation);
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parentTransform ? _parentTransform->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in that order. With position (1, 0, 0), scale 2 and no
    // rotation, (5, 0, 0) becomes (2, 0, 0). An axis of zero scale yields 0.
    return Divide(glm::conjugate(_local.rotation) * (inParent - _local.position), _local.scale, Vec3(0));
}

std::uint32_t Transform::Revision() const {
    World();
    return _revision;
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorldPlace) {
    // Copied before the parent changes, because `World` returns a reference to a cache that is
    // overwritten below.
    const Pose world = keepWorldPlace ? World() : Pose();
    _parentTransform = parent;
    // Needed because the new parent's revision may happen to equal the one remembered from the old
    // parent.
    _isStale = true;
    if (!keepWorldPlace) return;
    SetPosition(world.position);
    SetRotation(world.rotation);
    // A world scale of 6 under a parent of 2 becomes 3; where the parent's scale is zero the local
    // scale stays. `parent` must not be null on this path.
    SetLocalScale(Divide(world.scale, parent->WorldScale(), _local.scale));
}

const Transform::Pose& Transform::World() const {
    const Transform* parent = _parentTransform;
    // Also brings the parent's cache up to date, so its matrix and pose can be read directly
    // below.
    const std::uint32_t parentRevision = parent ? parent->Revision() : 0;
    if (!_isStale && parentRevision == _parentRevision) return _world;

    _world = _local;
    _worldMatrix = Compose(_local.position, _local.rotation, _local.scale);
    if (parent) {
        _worldMatrix = parent->_worldMatrix * _worldMatrix;
        _world = {_worldMatrix[3], parent->_world.rotation * _local.rotation, parent->_world.scale * _local.scale};
    }
    _parentRevision = parentRevision;
    _isStale = false;
    // Tells the children, which compare this number, that their own caches are out of date.
    ++_revision;
    return _world;
}

}  // namespace brisquel
