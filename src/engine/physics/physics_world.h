#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"

// Bullet's side of the physics. Only the sources in this folder include it.

namespace brisquel {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

std::unique_ptr<btConvexShape> MakeBulletShape(ShapeKind kind, Vec3 halfSize);

/// What stands for a live collider in Bullet's world.
struct ColliderProxy {
    struct Surface {
        float y;
        Vec3 normal;
    };

    /// Where a line straight down meets the shape; nothing when it starts inside.
    std::optional<Surface> CastDown(Vec3 from, float length) const;
    bool IsEmpty() const;

    Collider* collider = nullptr;
    /// Rises with every collider that is switched on, and so orders them the same way in every run.
    std::uint64_t serial = 0;
    std::uint32_t revision = 0;
    /// Since overlaps were last looked for.
    bool hasMoved = true;
    Vec3 halfSize;
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;
};

/// The one Bullet world, which lasts as long as the `Engine`.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Keeps a collider from stopping anything, because a rigid body stands in for it.
    void MakeIntangible(Collider& collider);
    /// Brings the proxies to where their objects are.
    void SyncAll();
    void SyncSolids();

    /// The colliders whose bounds meet the box, by serial.
    std::vector<ColliderProxy*> Within(Vec3 min, Vec3 max);
    /// Those of them that stop a character.
    std::vector<ColliderProxy*> ObstaclesWithin(Vec3 min, Vec3 max);

    btDiscreteDynamicsWorld& Dynamics() { return _dynamics; }

private:
    void Sync(ColliderProxy& proxy);
    void Place(ColliderProxy& proxy);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::uint64_t _lastSerial = 0;
};

}  // namespace brisquel
