#pragma once

/// What the end of a hybrid race changes in the player's progress. Each step is saved as a whole.
namespace brisquel::RaceBooks {

/// Book a won and a lost race, as soon as the result is known.
void ClearAction();
void LoseAction();

/// Pays the race's coins, and its stones or a stage's experience. Shields come with the win, and packs at home.
void GrantRun();

}  // namespace brisquel::RaceBooks
