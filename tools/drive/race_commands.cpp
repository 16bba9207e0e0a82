/*
 * Lets a script steer, await and inspect a race. The `autopilot` command keeps a subscription to
 * the driver's frames until it is called again, the `race` condition compares the state's name,
 * and `WriteRace` adds the racers to the report of the `state` command.
 */
#include <nlohmann/json.hpp>

#include "autopilot/autopilot.h"
#include "command_table.h"
#include "course/character_manager.h"
#include "course/in_game_manager.h"
#include "racer/character_presenter.h"

namespace brisquel::drive {
namespace {

/// Empty outside a race scene.
std::string RaceState() {
    const InGameManager* race = InGameManager::I();
    return race ? std::string(EnumExt::Name(race->CurrentInGameState().Value())) : "";
}

Json Describe(const CharacterPresenter& racer) {
    const CharacterModel& model = racer.Model();
    // Multiplying by a double makes the result a double, so 1.237 is written as 1.24 without the
    // stray digits of a float.
    const auto rounded = [](float value) { return std::round(value * 100.0) / 100; };
    const Vec3 position = racer.GetObject().Position();
    return {{"id", model.CharacterID},
            {"state", EnumExt::Name(model.CurrentStateType.Value())},
            {"snow", model.SnowCount.Value()},
            {"field", model.FieldLevel.Value()},
            {"pos", {rounded(position.x), rounded(position.y), rounded(position.z)}}};
}

void WriteRace(Json& state) {
    // Without a race the report keeps the null and the empty list that it came with.
    if (!InGameManager::I()) return;
    state["race"] = RaceState();
    for (const Ref<CharacterPresenter>& racer : CharacterManager::I()->CharacterList()) {
        state["racers"].push_back(Describe(*racer));
    }
}

}  // namespace

void AddRaceCommands(CommandTable& table, Driver& driver) {
    table.commands["autopilot"] = [&driver, steering = Subscription()](Arguments& arguments) mutable {
        const bool isOn = arguments.Choice({"off", "on"}) == 1;
        // Cancelled first in both cases, so a second `on` starts a fresh autopilot instead of
        // adding another.
        steering.Cancel();
        driver.HoldStick({});
        if (!isOn) return;
        steering = driver.BeforeFrame().Subscribe(
            driver, [&driver, pilot = Autopilot()]() mutable { driver.HoldStick(pilot.Steer()); });
    };
    table.conditions["race"] = [](const std::string& state) { return RaceState() == state; };
    table.stateWriters.emplace_back(WriteRace);
}

}  // namespace brisquel::drive
