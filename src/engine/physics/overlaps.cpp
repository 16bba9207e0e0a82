/*
 * Finds the pairs of colliders that overlap where at least one is a trigger, and tells both sides
 * when they begin, go on and cease to touch. `Update` relies on proxies that are already synced,
 * since it goes by their bounds and `hasMoved` flags. It builds the new list from the old one,
 * compares the two by serials, and sends the differences before the stays.
 */
#include "engine/physics/overlaps.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/physics_world.h"

namespace brisquel {
namespace {

bool Overlap(const ColliderProxy& a, const ColliderProxy& b) {
    // The distance is that between the shapes' cores: a sphere's point, a capsule's line.
    btGjkEpaSolver2::sResults result;
    const bool areCoresApart = btGjkEpaSolver2::Distance(a.shape.get(), a.object.getWorldTransform(), b.shape.get(),
                                                         b.object.getWorldTransform(), {1, 0, 0}, result);
    // Spheres of radius 1 with centres 1.5 apart have cores 1.5 apart, less than the margins' sum
    // of 2, so they overlap; at exactly 2 they do not.
    return !areCoresApart || result.distance < a.shape->getMargin() + b.shape->getMargin();
}

}  // namespace

void Overlaps::Update(PhysicsWorld& world) {
    // `FindPairs` still reads the old list here, as the argument is evaluated before the exchange.
    const Pairs before = std::exchange(_pairs, FindPairs(world));
    Send(Without(before, _pairs), &Collider::_exited);
    Send(Without(_pairs, before), &Collider::_entered);
    // Includes the pairs just entered, which so get an enter and a stay in the same update.
    Send(_pairs, &Collider::_stayed);
}

Overlaps::Pairs Overlaps::FindPairs(PhysicsWorld& world) const {
    Pairs pairs;
    for (const Pair& pair : _pairs) {
        if (IsIntact(pair) && !pair.first->_proxy->hasMoved && !pair.second->_proxy->hasMoved) pairs.push_back(pair);
    }
    for (Collider* collider : Collider::AllLive()) {
        // The flag is cleared before the search. If A and B have both moved, A's turn skips B,
        // which is still flagged, and B's turn finds A, so the pair is added once.
        if (std::exchange(collider->_proxy->hasMoved, false)) AddPairsOf(*collider, world, pairs);
    }
    // `set_difference` in `Without` needs both lists sorted by key.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void Overlaps::AddPairsOf(Collider& collider, PhysicsWorld& world, Pairs& pairs) {
    const ColliderProxy& own = *collider._proxy;
    if (own.IsEmpty()) return;
    const btBroadphaseProxy& bounds = *own.object.getBroadphaseHandle();
    for (const ColliderProxy* other : world.Within(FromBullet(bounds.m_aabbMin), FromBullet(bounds.m_aabbMax))) {
        // One that has moved too is still to have its turn, and finds this pair then.
        if (other == &own || other->hasMoved) continue;
        if (!collider._isTrigger && !other->collider->_isTrigger) continue;
        if (!collider._isWatched && !other->collider->_isWatched) continue;
        const auto [first, second] = own.serial < other->serial ? std::pair(&own, other) : std::pair(other, &own);
        if (Overlap(*first, *second))
            pairs.push_back({{first->serial, second->serial}, first->collider, second->collider});
    }
}

bool Overlaps::IsIntact(const Pair& pair) {
    const auto isStill = [](Ref<Collider> collider, std::uint64_t serial) {
        return collider && collider->_proxy && collider->_proxy->serial == serial;
    };
    return isStill(pair.first, pair.key.first) && isStill(pair.second, pair.key.second);
}

void Overlaps::Send(const Pairs& pairs, Collider::Touches Collider::*stream) {
    for (const Pair& pair : pairs) {
        if (IsIntact(pair)) (*pair.first.*stream).Emit(*pair.second);
        // Asked again, because a handler of the first event may have switched off either collider.
        if (IsIntact(pair)) (*pair.second.*stream).Emit(*pair.first);
    }
}

Overlaps::Pairs Overlaps::Without(const Pairs& pairs, const Pairs& others) {
    Pairs rest;
    std::set_difference(pairs.begin(), pairs.end(), others.begin(), others.end(), std::back_inserter(rest));
    return rest;
}

}  // namespace brisquel
