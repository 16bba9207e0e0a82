#pragma once

#include <functional>
#include <string>

#include "driver.h"

namespace brisquel::drive {

struct RaceOutcome {
    bool isWon = false;
    /// From the start to the decision.
    double seconds = 0;
};

struct RaceReport {
    int stage = 0;
    std::string type;
    RaceOutcome outcome;
};

/// How `play` gets through one mode of the game. Each step throws `Failure` when the game stops making progress.
struct PlayFlow {
    std::string mode;
    /// Whether the game is in this mode, at a point from which a race can be played.
    bool (*isReady)();
    /// Plays one race and what follows it, up to such a point again.
    RaceReport (*playRace)(Driver& driver);
    /// After the last race; may be null if that always ends on the home screen.
    void (*goHome)(Driver& driver) = nullptr;
};

PlayFlow NormalPlayFlow();
PlayFlow HybridPlayFlow();

/// Runs until the condition holds. `what` names it for the failure that ends the wait after `seconds`.
void Await(Driver& driver, const std::string& what, const std::function<bool()>& condition, double seconds = 30);
/// Waits for the race in the loaded scene to start, and lets the autopilot run it until it is won or lost.
RaceOutcome RunRace(Driver& driver);

}  // namespace brisquel::drive
