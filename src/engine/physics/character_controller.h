#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brisquel {

struct ColliderProxy;

/// Moves its object as an upright capsule standing on the object's origin: it slides along solid colliders and climbs
/// their steps and slopes. It has no gravity of its own and is no collider, so characters pass through each other and
/// need a `Collider` to meet triggers. The object may be placed directly at any time.
class CharacterController : public Component {
public:
    struct Def {
        float radius = 0.35f;
        float height = 1.8f;
        /// The highest edge that it steps onto.
        float stepOffset = 0.5f;
        /// The steepest slope that it walks up.
        float slopeLimit = 50;
    };

    explicit CharacterController(const Def& def) : _def(def) {}

    /// Does nothing unless the component is live.
    void Move(Vec3 motion);
    /// Whether the last move ended on something to stand on.
    bool IsGrounded() const { return _isGrounded; }

private:
    /// How far the capsule at `feet` has to move to be clear of the obstacle.
    Vec3 PushOut(Vec3 feet, const ColliderProxy& obstacle);

    Def _def;
    bool _isGrounded = false;
};

}  // namespace brisquel
