#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/subject.h"
#include "engine/scene/listed_component.h"

namespace brisquel {

enum class ShapeKind { Box, Sphere, Capsule };

/// A collider's shape where it stands in the world. A round shape has its radius in x and z.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
};

struct ColliderProxy;

/// A shape that follows its object's position, rotation and scale; at a scale of zero it touches nothing.
/// A solid one stops character controllers and rigid bodies. Two colliders tell of each other when either is a trigger.
class Collider : public ListedComponent<Collider> {
public:
    using Touches = Subject<Collider&>;

    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    WorldShape Shape() const;

    /// The other collider has begun to overlap this one, or one of them was switched on while they did.
    Touches& Entered() { return Watch(_entered); }
    /// Once in every frame of an overlap, the first included.
    Touches& Stayed() { return Watch(_stayed); }
    /// Not sent when the overlap ends because either side is switched off.
    Touches& Exited() { return Watch(_exited); }

protected:
    Collider(ShapeKind kind, Vec3 center, Vec3 size, bool isTrigger);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Overlaps;

    Touches& Watch(Touches& touches);

    ShapeKind _kind;
    Vec3 _center;
    Vec3 _size;
    bool _isTrigger;
    /// Overlaps that nobody listens to are not looked for.
    bool _isWatched = false;
    Touches _entered;
    Touches _stayed;
    Touches _exited;
    /// Null unless live.
    std::unique_ptr<ColliderProxy> _proxy;
};

class BoxCollider : public Collider {
public:
    struct Def {
        Vec3 size{1};
        Vec3 center;
        bool isTrigger = false;
    };

    explicit BoxCollider(const Def& def) : Collider(ShapeKind::Box, def.center, def.size, def.isTrigger) {}
};

class SphereCollider : public Collider {
public:
    struct Def {
        float radius = 0.5f;
        Vec3 center;
        bool isTrigger = false;
    };

    explicit SphereCollider(const Def& def)
        : Collider(ShapeKind::Sphere, def.center, Vec3(def.radius * 2), def.isTrigger) {}
};

/// Upright along its object's y axis.
class CapsuleCollider : public Collider {
public:
    struct Def {
        float radius = 0.5f;
        /// From tip to tip.
        float height = 2;
        Vec3 center;
        bool isTrigger = false;
    };

    explicit CapsuleCollider(const Def& def)
        : Collider(ShapeKind::Capsule, def.center, {def.radius * 2, def.height, def.radius * 2}, def.isTrigger) {}
};

}  // namespace brisquel
