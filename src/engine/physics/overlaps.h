#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"

namespace brisquel {

class PhysicsWorld;

/// Keeps track of which colliders overlap a trigger, and tells them. Only colliders that have moved are tested again.
class Overlaps {
public:
    void Update(PhysicsWorld& world);

private:
    struct Pair {
        /// The serials of the two, the lower first. A collider that is switched off and on again has a new one.
        std::pair<std::uint64_t, std::uint64_t> key;
        Ref<Collider> first;
        Ref<Collider> second;

        bool operator<(const Pair& other) const { return key < other.key; }
    };
    using Pairs = std::vector<Pair>;

    static bool IsIntact(const Pair& pair);
    static void AddPairsOf(Collider& collider, PhysicsWorld& world, Pairs& pairs);
    static void Send(const Pairs& pairs, Collider::Touches Collider::*stream);
    static Pairs Without(const Pairs& pairs, const Pairs& others);
    Pairs FindPairs(PhysicsWorld& world) const;

    Pairs _pairs;
};

}  // namespace brisquel
