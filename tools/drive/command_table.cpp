/*
 * Runs the command named by a line's first word, and prints results as JSON.
 */
#include "command_table.h"

#include <cstdio>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace brisquel::drive {

void CommandTable::Execute(std::string_view line) const {
    Arguments arguments(line);
    if (arguments.Remaining() == 0) return;
    const auto command = commands.find(arguments.Word());
    if (command == commands.end()) throw Failure("there is no such command");
    command->second(arguments);
    // Comes after the command, so a surplus word fails the line although the command has already
    // run.
    arguments.ExpectEnd();
}

void PrintResult(const Json& result) {
    // Replaces invalid UTF-8, on which dump would otherwise throw.
    fmt::print("{}\n", result.dump(-1, ' ', false, Json::error_handler_t::replace));
    std::fflush(stdout);
}

}  // namespace brisquel::drive
