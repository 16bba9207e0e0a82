/*
 * Turns a counter, scrambled by `Next`, into integers, floats and points. Draws share that one
 * state, so equal seeds give equal results only while the order of calls stays the same.
 */
#include "engine/core/random.h"

#include <cmath>
#include <numbers>

namespace brisquel {

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since a range such as -2000000000 to 2000000000 spans more than an `int`
    // holds.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomStream::Value() {
    // A float holds integers of 24 bits exactly, so the top draw divides to exactly 1.
    constexpr std::uint64_t Largest = (1U << 24) - 1;
    return static_cast<float>(Next() & Largest) / static_cast<float>(Largest);
}

glm::vec3 RandomStream::OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

glm::vec3 RandomStream::InsideUnitSphere() {
    const glm::vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius: a draw of 0.125 gives radius 0.5, which encloses
    // an eighth of the ball.
    return direction * std::cbrt(Value());
}

// SplitMix64: a counter, scrambled. Every seed is as good as any other.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace brisquel
