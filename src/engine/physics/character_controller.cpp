#include "engine/physics/character_controller.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

/// A surface this near counts as touched, and one sunk into no deeper is left alone.
constexpr float Skin = 0.005f;
/// How far behind an edge its top is looked for.
constexpr float EdgeProbe = 0.03f;
constexpr int MaxSlices = 64;
constexpr int PassesPerSlice = 3;

struct Contact {
    /// On the obstacle.
    Vec3 point;
    /// Away from the obstacle.
    Vec3 normal;
    float depth;
};

std::optional<Contact> FindContact(const CharacterController::Def& def, Vec3 feet, const ColliderProxy& obstacle) {
    const btCapsuleShape capsule(def.radius, std::max(def.height - def.radius * 2, 0.0f));
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(feet + Axis::Up * (def.height / 2), Quat());
    input.m_transformB = obstacle.object.getWorldTransform();
    btPointCollector closest;
    btGjkPairDetector(&capsule, obstacle.shape.get(), &simplex, &penetration).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult || closest.m_distance > Skin) return std::nullopt;
    return Contact{FromBullet(closest.m_pointInWorld), FromBullet(closest.m_normalOnBInWorld), -closest.m_distance};
}

}  // namespace

void CharacterController::Move(Vec3 motion) {
    const float length = glm::length(motion);
    if (!IsLive() || !std::isfinite(length)) return;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.SyncSolids();

    Vec3 feet = GetObject().Position();
    const Vec3 reach(length + _def.radius + _def.stepOffset);
    const auto obstacles = world.ObstaclesWithin(feet - reach, feet + reach + Axis::Up * _def.height);

    // In slices shorter than the radius, so that no wall is jumped over.
    const int slices = static_cast<int>(std::min<float>(length / (_def.radius / 2) + 1, MaxSlices));
    for (int slice = 0; slice < slices; ++slice) {
        feet += motion / static_cast<float>(slices);
        _isGrounded = false;
        for (int pass = 0; pass < PassesPerSlice; ++pass) {
            const Vec3 before = feet;
            for (const ColliderProxy* obstacle : obstacles) feet += PushOut(feet, *obstacle);
            if (feet == before) break;
        }
    }
    GetObject().SetPosition(feet);
}

Vec3 CharacterController::PushOut(Vec3 feet, const ColliderProxy& obstacle) {
    const auto contact = FindContact(_def, feet, obstacle);
    if (!contact) return {};
    const float flattest = std::cos(glm::radians(_def.slopeLimit));
    const bool isFloor = contact->normal.y >= flattest;
    _isGrounded |= isFloor;
    if (contact->depth < Skin) return {};
    // Straight up rather than along the normal, so that a slope neither slows the character nor lets it slip.
    if (isFloor) return Axis::Up * (contact->depth / contact->normal.y);
    if (contact->normal.y <= -flattest) return contact->normal * contact->depth;

    const Vec3 away = Normalized(WithY(contact->normal, 0));
    const Vec3 probe = WithY(contact->point - away * EdgeProbe, feet.y + _def.stepOffset);
    const auto top = obstacle.CastDown(probe, _def.stepOffset);
    if (!top || top->normal.y < flattest) return away * (contact->depth / glm::dot(away, contact->normal));

    // The capsule's lower end comes to rest on the edge.
    _isGrounded = true;
    const float aside = std::min(glm::length(WithY(contact->point - feet, 0)), _def.radius);
    const float restingY = top->y + std::sqrt(_def.radius * _def.radius - aside * aside) - _def.radius;
    return Axis::Up * std::max(restingY - feet.y, 0.0f);
}

}  // namespace brisquel
