/*
 * Names animator states as shared constants, so that code which plays a state spells it the same
 * way. The text must match the state's name in the animator.
 */
#pragma once

namespace brisquel {

/// The states of a racer's animator.
namespace AnimatorStateName {
// Animal plays this and Run too, so a new text here must also suit the animals' animators.
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Run = "Run";
inline constexpr const char* Skate1 = "Skate1";
inline constexpr const char* Skate2 = "Skate2";
inline constexpr const char* Skate3 = "Skate3";
inline constexpr const char* Skate4 = "Skate4";
/// On the upper-body layer.
inline constexpr const char* Push = "Push";
inline constexpr const char* FallDown = "FallDown";
inline constexpr const char* Gondora = "Gondora";
inline constexpr const char* Goal = "Goal";
inline constexpr const char* SkiJump1 = "SkiJump1";
inline constexpr const char* SkiJump2 = "SkiJump2";
inline constexpr const char* Kick = "Kick";
inline constexpr const char* Circus = "Circus";
// A state of its own beside the numbered ones; the special offer scene plays it by its literal
// text.
inline constexpr const char* Skate = "Skate";
inline constexpr const char* NeedleDamage = "NeedleDamage";
inline constexpr const char* Joy = "Joy";
inline constexpr const char* Disappointed = "Disappointed";
inline constexpr const char* ShakeStick = "ShakeStick";
inline constexpr const char* Vault = "Vault";
}  // namespace AnimatorStateName

}  // namespace brisquel
