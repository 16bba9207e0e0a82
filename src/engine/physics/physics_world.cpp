/*
 * Mirrors live colliders as sleeping Bullet objects and answers which of them lie in a box. `Add`
 * gives a collider its proxy, the sync methods move it after its object, and `Remove` destroys it.
 * Bullet is left to update the bounds of active objects only, so moving a proxy also means
 * updating its bounds by hand, or `Within` would search the old place.
 */
#include "engine/physics/physics_world.h"

#include "engine/scene/object.h"

namespace brisquel {
namespace {

constexpr float SmallestHalfSize = 1e-4f;
/// Bullet rounds a box's edges by its margin; the default of 4 cm is too blunt for triggers.
constexpr float BoxMargin = 0.005f;

struct ProxyCollector : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* handle) override {
        const auto* object = static_cast<const btCollisionObject*>(handle->m_clientObject);
        auto* proxy = static_cast<ColliderProxy*>(object->getUserPointer());
        // Rigid bodies are in the same broadphase but carry no user pointer, so they are passed
        // over.
        if (proxy && !proxy->IsEmpty()) found.push_back(proxy);
        return true;
    }

    std::vector<ColliderProxy*> found;
};

}  // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(ShapeKind kind, Vec3 halfSize) {
    if (kind == ShapeKind::Sphere) return std::make_unique<btSphereShape>(halfSize.x);
    // Bullet wants the length between the centres of the caps: a radius of 0.5 and a half height
    // of 1 give (1 - 0.5) * 2 = 1, and 2 with the caps.
    if (kind == ShapeKind::Capsule) return std::make_unique<btCapsuleShape>(halfSize.x, (halfSize.y - halfSize.x) * 2);
    // The margin lies within the box, so a thinner side would leave a core of negative size. A
    // half size of 0.001 becomes 0.005.
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(halfSize, BoxMargin)));
    box->setMargin(BoxMargin);
    return box;
}

std::optional<ColliderProxy::Surface> ColliderProxy::CastDown(Vec3 from, float length) const {
    const btTransform start = ToBullet(from, Quat());
    const btTransform end = ToBullet(from - Axis::Up * length, Quat());
    btCollisionWorld::ClosestRayResultCallback hit(start.getOrigin(), end.getOrigin());
    // Bullet only reads the object, but asks for a mutable one.
    auto* target = const_cast<btCollisionObject*>(&object);
    btCollisionWorld::rayTestSingle(start, end, target, shape.get(), object.getWorldTransform(), hit);
    if (!hit.hasHit() || hit.m_closestHitFraction <= 0) return std::nullopt;
    return Surface{hit.m_hitPointWorld.y(), FromBullet(hit.m_hitNormalWorld)};
}

bool ColliderProxy::IsEmpty() const {
    return std::min({halfSize.x, halfSize.y, halfSize.z}) < SmallestHalfSize;
}

PhysicsWorld::PhysicsWorld() {
    _dynamics.setGravity({0, Gravity, 0});
    _dynamics.setForceUpdateAllAabbs(false);
}

void PhysicsWorld::Add(Collider& collider) {
    collider._proxy = std::make_unique<ColliderProxy>();
    ColliderProxy& proxy = *collider._proxy;
    proxy.collider = &collider;
    proxy.serial = ++_lastSerial;
    proxy.object.setUserPointer(&proxy);
    proxy.object.setActivationState(ISLAND_SLEEPING);
    // Comes before the object is added, because Bullet needs its shape and transform to work out
    // the bounds.
    Place(proxy);
    // Bullet lets two objects meet only if each one's mask allows the other's group. Solids accept
    // the group of the rigid bodies and so ignore each other; triggers accept none, which also
    // keeps them out of `ObstaclesWithin`.
    const int stops = collider.IsTrigger() ? 0 : btBroadphaseProxy::DefaultFilter;
    _dynamics.addCollisionObject(&proxy.object, btBroadphaseProxy::StaticFilter, stops);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Bullet's world holds a plain pointer to the object, so it has to let go before the proxy is
    // freed.
    _dynamics.removeCollisionObject(&collider._proxy->object);
    collider._proxy.reset();
}

void PhysicsWorld::MakeIntangible(Collider& collider) {
    if (collider._proxy) collider._proxy->object.getBroadphaseHandle()->m_collisionFilterMask = 0;
}

void PhysicsWorld::SyncAll() {
    for (Collider* collider : Collider::AllLive()) Sync(*collider->_proxy);
}

void PhysicsWorld::SyncSolids() {
    for (Collider* collider : Collider::AllLive()) {
        if (!collider->IsTrigger()) Sync(*collider->_proxy);
    }
}

std::vector<ColliderProxy*> PhysicsWorld::Within(Vec3 min, Vec3 max) {
    ProxyCollector collector;
    _broadphase.aabbTest(ToBullet(min), ToBullet(max), collector);
    // The order in which the broadphase tree is walked depends on its layout, so it is replaced by
    // one that does not.
    std::ranges::sort(collector.found, {}, &ColliderProxy::serial);
    return std::move(collector.found);
}

std::vector<ColliderProxy*> PhysicsWorld::ObstaclesWithin(Vec3 min, Vec3 max) {
    std::vector<ColliderProxy*> found = Within(min, max);
    std::erase_if(found,
                  [](ColliderProxy* proxy) { return !proxy->object.getBroadphaseHandle()->m_collisionFilterMask; });
    return found;
}

void PhysicsWorld::Sync(ColliderProxy& proxy) {
    if (proxy.revision == proxy.collider->GetObject().Revision()) return;
    Place(proxy);
    _dynamics.updateSingleAabb(&proxy.object);
}

void PhysicsWorld::Place(ColliderProxy& proxy) {
    const WorldShape shape = proxy.collider->Shape();
    // The shape is rebuilt just when the size changes; moving and turning need a new transform
    // alone.
    if (!proxy.shape || shape.halfSize != proxy.halfSize) {
        proxy.halfSize = shape.halfSize;
        proxy.shape = MakeBulletShape(shape.kind, shape.halfSize);
        proxy.object.setCollisionShape(proxy.shape.get());
    }
    proxy.object.setWorldTransform(ToBullet(shape.center, shape.rotation));
    proxy.revision = proxy.collider->GetObject().Revision();
    proxy.hasMoved = true;
}

}  // namespace brisquel
