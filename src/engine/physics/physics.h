#pragma once

#include <optional>

#include "engine/core/math.h"

namespace brisquel {

/// The physics' share of a frame, driven by `Engine`, and questions about the solid colliders.
class Physics {
public:
    /// The height of the first solid surface from `reach` above the point down to `reach` below it.
    static std::optional<float> GroundHeight(Vec3 point, float reach);

private:
    friend class Engine;

    static void Open();
    static void Close();
    /// Moves the rigid bodies on in fixed steps, and shows them where they are between two.
    static void Simulate();
    /// Sends exits, then enters, then stays; within each, in the order in which the colliders were switched on.
    static void SendTriggerEvents();
};

}  // namespace brisquel
