/*
 * Gives an object a Bullet body that moves it through the motion state Bullet calls back. The body
 * exists while the component is live and not kinematic, and is built anew each time, at rest and
 * where the object then is. Velocities and pushes go straight to it and are dropped when there is
 * none.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

// Bullet takes a mass of 0 to mean a body that never moves.
constexpr float SmallestMass = 1e-4f;
/// The size by which a body without a solid collider tumbles.
constexpr float DefaultHalfSize = 0.5f;
/// An explosion meets a body this far below its centre, as a share of its half height.
constexpr float ExplosionLever = 0.3f;

}  // namespace

/// The simulated body, which carries the object along.
class Rigidbody::Body : public btMotionState {
public:
    // Reads the collider just once, so a later change of its size does not reach the body.
    Body(Object& object, float mass) : _object(object) {
        Collider* collider = object.Get<Collider>();
        const bool isSolid = collider && collider->IsLive() && !collider->IsTrigger();
        _start = isSolid ? collider->Shape()
                         : WorldShape{ShapeKind::Sphere, object.Position(), object.Rotation(), Vec3(DefaultHalfSize)};
        // With the object at height 0 and the collider's centre at 1, unrotated, this is -1
        // upwards; a centre simulated at 3 then puts the object at 2.
        _originOffset = glm::conjugate(_start.rotation) * (object.Position() - _start.center);
        _shape = MakeBulletShape(_start.kind, _start.halfSize);

        btVector3 inertia;
        _shape->calculateLocalInertia(mass, inertia);
        // Bullet asks `getWorldTransform` for the starting place during this call, so `_start`
        // must be set by now.
        _simulated.emplace(mass, this, _shape.get(), inertia);
        // The body starts inside its own collider and would be thrown out of it if the two could
        // meet. The filter has to change before the body is added, as Bullet pairs objects by it.
        if (isSolid) PhysicsWorld::Current().MakeIntangible(*collider);
        const int meets = isSolid ? btBroadphaseProxy::AllFilter : 0;
        PhysicsWorld::Current().Dynamics().addRigidBody(&*_simulated, btBroadphaseProxy::DefaultFilter, meets);
    }

    ~Body() override { PhysicsWorld::Current().Dynamics().removeRigidBody(&*_simulated); }

    btRigidBody& Simulated() { return *_simulated; }
    float HalfHeight() const { return _start.halfSize.y; }

    void getWorldTransform(btTransform& transform) const override {
        transform = ToBullet(_start.center, _start.rotation);
    }

    void setWorldTransform(const btTransform& transform) override {
        _object.SetPosition(FromBullet(transform * ToBullet(_originOffset)));
        _object.SetRotation(FromBullet(transform.getRotation()));
    }

private:
    Object& _object;
    WorldShape _start;
    /// From the centre of mass to the object's origin, in the body's own axes.
    Vec3 _originOffset;
    std::unique_ptr<btConvexShape> _shape;
    // Declared after the shape it points to, and so destroyed before it.
    std::optional<btRigidBody> _simulated;
};

Rigidbody::Rigidbody(float mass) : _mass(std::max(mass, SmallestMass)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
    _body = IsLive() && !isKinematic ? std::make_unique<Body>(GetObject(), _mass) : nullptr;
}

Vec3 Rigidbody::Velocity() const {
    return _body ? FromBullet(_body->Simulated().getLinearVelocity()) : Vec3();
}

void Rigidbody::AddVelocity(Vec3 change) {
    if (!_body) return;
    // Bullet does not move a sleeping body, whatever its velocity.
    _body->Simulated().activate();
    _body->Simulated().setLinearVelocity(ToBullet(Velocity() + change));
}

void Rigidbody::AddExplosionImpulse(float impulse, Vec3 center, float radius, float upwards) {
    if (!_body) return;
    btRigidBody& body = _body->Simulated();
    const Vec3 offset = FromBullet(body.getCenterOfMassPosition()) - center;
    // With a radius of 4, a body 1 away gets 0.75 of the impulse, and one 4 or more away gets
    // none.
    const float share = Clamp01(1 - glm::length(offset) / radius);
    const Vec3 direction = Normalized(offset + Axis::Up * upwards);
    body.activate();
    // The point is relative to the centre, in world axes. Pushing below the centre is what sets
    // the body spinning.
    body.applyImpulse(ToBullet(direction * impulse * share), {0, -_body->HalfHeight() * ExplosionLever, 0});
}

void Rigidbody::OnEnable() {
    ListedComponent::OnEnable();
    if (!_isKinematic) _body = std::make_unique<Body>(GetObject(), _mass);
}

void Rigidbody::OnDisable() {
    _body.reset();
    ListedComponent::OnDisable();
}

}  // namespace brisquel
