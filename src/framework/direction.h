#pragma once

#include <glm/vec3.hpp>

namespace brisquel {

enum class Direction { None = -1, Up, Right, Down, Left };

namespace DirectionExt {

/// The axis to turn about in order to face that side.
constexpr glm::vec3 ObtainRotate(Direction direction) {
    if (direction == Direction::Left) return {0, -1, 0};
    if (direction == Direction::Right) return {0, 1, 0};
    return {0, 0, 0};
}

constexpr Direction ObtainReverse(Direction direction) {
    switch (direction) {
        case Direction::Up: return Direction::Down;
        case Direction::Right: return Direction::Left;
        case Direction::Down: return Direction::Up;
        case Direction::Left: return Direction::Right;
        default: return Direction::None;
    }
}

}  // namespace DirectionExt
}  // namespace brisquel
