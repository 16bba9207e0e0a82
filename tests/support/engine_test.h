/*
 * Lets a test move an engine forward by whole frames of a fixed length, and compare positions with
 * a tolerance.
 */
#pragma once

#include <cmath>

#include <gmock/gmock.h>

#include "engine/core/math.h"
#include "engine/host/engine.h"

namespace brisquel {

/// A running engine with an empty scene and no window.
class EngineTest : public testing::Test {
protected:
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(frameSeconds);
    }
    // Rounds, because the division can land just below a whole number and cutting it would lose a
    // frame.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameSeconds))); }

    Engine engine;
    float frameSeconds = 1.0f / 60;
};

// Checks each axis by name, so that a failure tells which one is off.
inline auto IsNear(Vec3 expected, float tolerance = 1e-3f) {
    using testing::Field, testing::FloatNear;
    return testing::AllOf(Field("x", &Vec3::x, FloatNear(expected.x, tolerance)),
                          Field("y", &Vec3::y, FloatNear(expected.y, tolerance)),
                          Field("z", &Vec3::z, FloatNear(expected.z, tolerance)));
}

}  // namespace brisquel
