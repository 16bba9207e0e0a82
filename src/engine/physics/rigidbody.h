#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/listed_component.h"

namespace brisquel {

/// Lets its object fall and be thrown. It bounces off other solids if the object has a solid collider, added before
/// it, and passes through everything otherwise. Pushes do nothing while it is kinematic or not live.
class Rigidbody : public ListedComponent<Rigidbody> {
public:
    explicit Rigidbody(float mass = 1);
    ~Rigidbody() override;

    bool IsKinematic() const { return _isKinematic; }
    /// A kinematic body stops where it is and leaves its object alone.
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const;
    /// In world space, whatever the mass.
    void AddVelocity(Vec3 change);
    void AddImpulse(Vec3 impulse) { AddVelocity(impulse / _mass); }
    /// A tumbling push away from `center` that fades to nothing at `radius`. It comes from `upwards` below the centre.
    void AddExplosionImpulse(float impulse, Vec3 center, float radius, float upwards);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Body;

    float _mass;
    bool _isKinematic = false;
    /// Null while kinematic or not live.
    std::unique_ptr<Body> _body;
};

}  // namespace brisquel
