/*
 * Adds the commands that stand for a player's hands; each reads its arguments and passes them
 * straight to the driver.
 */
#include "command_table.h"

namespace brisquel::drive {

void AddInputCommands(CommandTable& table, Driver& driver) {
    table.commands["tap"] = [&](Arguments& arguments) {
        // More than one argument left means coordinates; a single one holds the alternative button
        // names.
        arguments.Remaining() > 1 ? driver.Tap(arguments.Point()) : driver.TapButton(arguments.Alternatives());
    };
    table.commands["drag"] = [&](Arguments& arguments) {
        // Read in its own statement, since C++ does not fix the order in which two calls in one
        // argument list run.
        const Vec2 from = arguments.Point();
        driver.Drag(from, arguments.Point());
    };
    table.commands["type"] = [&](Arguments& arguments) { driver.Type(arguments.Word()); };
    table.commands["key"] = [&](Arguments& arguments) {
        const auto key = KeyNamed(arguments.Word());
        if (!key) throw Failure("there is no such key");
        driver.PressKey(*key);
    };
    table.commands["stick"] = [&](Arguments& arguments) { driver.HoldStick(arguments.Point()); };
}

}  // namespace brisquel::drive
