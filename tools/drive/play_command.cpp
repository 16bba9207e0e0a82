/*
 * Plays whole races with the autopilot, in whichever mode the game is in. `AwaitFlow` picks the
 * flow for that mode, the flow's `playRace` gets through the screens around a race, and it calls
 * back to `RunRace` here for the race itself. `Await` underlies the waiting and turns a timeout
 * into a `Failure` that describes the screen.
 */
#include "play_command.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "autopilot/autopilot.h"
#include "command_table.h"
#include "course/in_game_manager.h"
#include "framework/service.h"
#include "screen_reader.h"
#include "services/mission_service.h"

namespace brisquel::drive {
namespace {

constexpr double LongestRace = 300;

bool IsRaceIn(InGameState state) {
    return InGameManager::I() && InGameManager::I()->CurrentInGameState().Value() == state;
}

PlayFlow AwaitFlow(Driver& driver) {
    const std::vector<PlayFlow> flows{NormalPlayFlow(), HybridPlayFlow()};
    const auto isReady = [](const PlayFlow& flow) { return flow.isReady(); };
    Await(driver, "a home screen", [&] { return std::ranges::any_of(flows, isReady); });
    // No frame runs between the wait and this search, so a flow that was ready still is, and the
    // iterator can be dereferenced.
    return *std::ranges::find_if(flows, isReady);
}

void Play(Driver& driver, double count) {
    const PlayFlow flow = AwaitFlow(driver);
    // The count may be a fraction, which rounds up: 2.5 plays three races. With 0 none is played,
    // but `goHome` still runs.
    for (int race = 0; race < count; ++race) {
        const RaceReport report = flow.playRace(driver);
        PrintResult({{"mode", flow.mode},
                     {"stage", report.stage},
                     {"type", report.type},
                     {"result", report.outcome.isWon ? "Win" : "Lose"},
                     {"seconds", std::round(report.outcome.seconds * 10) / 10}});
    }
    if (flow.goHome) flow.goHome(driver);
}

// The autopilot knocks rivals down only by chance, so this can take many races.
void FinishMissions(Driver& driver) {
    constexpr int MostRaces = 300;
    AwaitFlow(driver);
    // Checked before each race, so missions that are already complete cost none.
    for (int races = 0; !Service::Mission()->IsCompleteMission(); ++races) {
        if (races == MostRaces) throw Failure(fmt::format("the missions are not done after {} races", races));
        Play(driver, 1);
    }
}

}  // namespace

void Await(Driver& driver, const std::string& what, const std::function<bool()>& condition, double seconds) {
    if (!driver.RunUntil(condition, seconds))
        throw Failure(fmt::format("waited {} s for {}; {}", seconds, what, DescribeScreen()));
}

RaceOutcome RunRace(Driver& driver) {
    Await(driver, "the race to start", [] { return IsRaceIn(InGameState::Playing); });
    const double start = driver.Elapsed();
    Autopilot pilot;
    const Owner steering;
    driver.BeforeFrame().Subscribe(steering, [&] {
        // With a hesitation of 2 s and a start at 10 s, the stick first moves at 12 s.
        if (driver.Elapsed() - start >= driver.hesitationSeconds) driver.HoldStick(pilot.Steer());
    });
    Await(
        driver, "the race to end", [] { return IsRaceIn(InGameState::Win) || IsRaceIn(InGameState::Lose); },
        driver.hesitationSeconds + LongestRace);
    // The stick keeps its direction until the next call, so without this it would still be held
    // during the next race's hesitation.
    driver.HoldStick({});
    // The wait has ended in either `Win` or `Lose` and no frame has run since, so not won means
    // lost.
    return {.isWon = IsRaceIn(InGameState::Win), .seconds = driver.Elapsed() - start};
}

void AddPlayCommand(CommandTable& table, Driver& driver) {
    table.commands["hesitate"] = [&driver](Arguments& arguments) { driver.hesitationSeconds = arguments.Seconds(); };
    table.commands["finish-missions"] = [&driver](Arguments&) { FinishMissions(driver); };
    table.commands["play"] = [&driver](Arguments& arguments) {
        const double count = arguments.Number();
        arguments.ExpectEnd();
        Play(driver, count);
    };
}

}  // namespace brisquel::drive
