#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace brisquel {

/// A seeded stream of random numbers that gives the same draws on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    /// An integer from `min` to `max` - 1; `min` when `max` is not above it.
    int Range(int min, int max);
    /// A real number from `min` to `max`, both included.
    float Range(float min, float max);
    /// A real number from 0 to 1, both included.
    float Value();
    glm::vec3 OnUnitSphere();
    glm::vec3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The one source that every rule of the game draws from, so that a seed fixes a whole race.
/// Effects that are only seen keep a `RandomStream` of their own.
class Random {
public:
    static void Seed(std::uint64_t seed) { _stream = RandomStream(seed); }
    static int Range(int min, int max) { return _stream.Range(min, max); }
    static float Range(float min, float max) { return _stream.Range(min, max); }
    static float Value() { return _stream.Value(); }
    static RandomStream& Stream() { return _stream; }

private:
    static inline RandomStream _stream{0};
};

}  // namespace brisquel
