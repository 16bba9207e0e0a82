#pragma once

namespace brisquel {

/// The capsule of a racer's body, which the course's triggers are laid out for.
namespace RacerSize {
inline constexpr float Radius = 0.35f;
inline constexpr float Height = 1.8f;
}  // namespace RacerSize

}  // namespace brisquel
