/*
 * Fills the command table with the commands that let time pass, pause the app or move the clock,
 * and with conditions that `until` can wait for. `until` looks its condition up in the same table
 * when it runs, so conditions registered later work too.
 */
#include <algorithm>

#include <fmt/format.h>

#include "command_table.h"
#include "engine/scene/scenes.h"
#include "screen_reader.h"

namespace brisquel::drive {
namespace {

constexpr double DefaultPatience = 120;

void Until(const CommandTable& table, Driver& driver, Arguments& arguments) {
    const std::string kind = arguments.Word();
    const auto condition = table.conditions.find(kind);
    if (condition == table.conditions.end()) throw Failure(fmt::format("can't wait for a '{}'", kind));
    const std::vector<std::string> values = arguments.Alternatives();
    const double seconds = arguments.Remaining() > 0 ? arguments.Seconds() : DefaultPatience;
    // Checked before the wait, so that a surplus argument fails at once and not after the patience
    // has run out.
    arguments.ExpectEnd();
    if (driver.RunUntil([&] { return std::ranges::any_of(values, condition->second); }, seconds)) return;
    throw Failure(fmt::format("not within {} s; {}", seconds, DescribeScreen()));
}

}  // namespace

// The commands keep references to `table` and `driver`: both must outlive them, and the table must
// stay where it is.
void AddTimeCommands(CommandTable& table, Driver& driver) {
    table.commands["wait"] = [&](Arguments& arguments) { driver.RunFor(arguments.Seconds()); };
    table.commands["until"] = [&](Arguments& arguments) { Until(table, driver, arguments); };
    table.commands["pause"] = [&](Arguments&) { driver.GetApp().SetPaused(true); };
    table.commands["resume"] = [&](Arguments&) { driver.GetApp().SetPaused(false); };
    table.commands["clock"] = [&](Arguments& arguments) { driver.MoveClock(arguments.Number()); };

    table.conditions["scene"] = Scenes::IsLoaded;
    table.conditions["text"] = IsTextVisible;
    table.conditions["button"] = [](const std::string& name) { return FindTappableButton({name}).has_value(); };
}

}  // namespace brisquel::drive
