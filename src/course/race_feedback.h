#pragma once

namespace brisquel {

/// What the player hears and feels of the events of a race.
namespace RaceFeedback {

/// The footsteps, which loop for as long as the player runs over a field.
void SetWalking(bool isWalking);
/// The ball grinding a stone garden down; it loops on the channel of the footsteps.
void SetGrinding(bool isGrinding);
void SnowSpent();
void SnowPicked();
void BonusCoin();
/// A knock-down, given or taken.
void Hit();
/// A medium vibration.
void Thump();
void Victory();

}  // namespace RaceFeedback

}  // namespace brisquel
