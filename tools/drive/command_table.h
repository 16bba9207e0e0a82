#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "arguments.h"
#include "driver.h"

namespace brisquel::drive {

using Json = nlohmann::ordered_json;

/// All that a script can say. Each `Add...Commands` function contributes its share.
struct CommandTable {
    /// Each takes its arguments from the line; any left over fail it.
    std::map<std::string, std::function<void(Arguments&)>> commands;
    /// What `until KIND VALUE` can wait for, by kind.
    std::map<std::string, std::function<bool(const std::string& value)>> conditions;
    /// Each fills in its part of what `state` prints.
    std::vector<std::function<void(Json& state)>> stateWriters;
    /// What `monkey` picks from, all equally likely.
    std::vector<std::function<void()>> monkeyTricks;

    /// Throws `Failure`.
    void Execute(std::string_view line) const;
};

/// Prints one result, as a line of standard output.
void PrintResult(const Json& result);

/// `wait`, `until`, `pause`, `resume` and `clock`.
void AddTimeCommands(CommandTable& table, Driver& driver);
/// `tap`, `drag`, `type`, `key` and `stick`.
void AddInputCommands(CommandTable& table, Driver& driver);
/// `state`, `shot` and `bench`.
void AddReportCommands(CommandTable& table, Driver& driver);
/// `videos`.
void AddVideoCommand(CommandTable& table, Driver& driver);
/// `autopilot`, `until race`, and the race's part of `state`.
void AddRaceCommands(CommandTable& table, Driver& driver);
/// `play` and `hesitate`.
void AddPlayCommand(CommandTable& table, Driver& driver);
/// `progress` and `earned`.
void AddProgressCommand(CommandTable& table, Driver& driver);
/// `home`.
void AddHomeCommand(CommandTable& table, Driver& driver);
/// `monkey` and `visited`.
void AddMonkeyCommand(CommandTable& table, Driver& driver);

}  // namespace brisquel::drive
