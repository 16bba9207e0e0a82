/*
 * Turns the command line into settings and runs a script against one driven game. `Run` picks the
 * file or standard input, and `RunScript` fills the command table and executes the lines in order.
 * The first line that throws ends the script with exit code 1, so later lines can rely on the
 * earlier ones having worked.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/command_line.h"
#include "command_table.h"

namespace brisquel::drive {
namespace {

int RunScript(const DriveSettings& settings, std::istream& script) {
    // Declared before the table, and so destroyed after it, because the commands in the table hold
    // references to the driver.
    Driver driver(settings);
    CommandTable table;
    for (const auto add : {AddTimeCommands, AddInputCommands, AddReportCommands, AddRaceCommands, AddVideoCommand,
                           AddPlayCommand, AddHomeCommand, AddProgressCommand, AddMonkeyCommand})
        add(table, driver);

    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            table.Execute(line);
        } catch (const std::exception& error) {
            fmt::print(stderr, "line {}: {}: {}\n", number, line, error.what());
            return 1;
        }
    }
    // As when a player closes the window.
    driver.GetApp().SetPaused(true);
    return 0;
}

int Run(const DriveSettings& settings, const std::string& path) {
    if (path.empty()) return RunScript(settings, std::cin);
    std::ifstream file(path);
    // `ExistingFile` has only checked that the path names a file, which may still refuse to open.
    if (!file) throw Failure(fmt::format("{} can't be read", path));
    return RunScript(settings, file);
}

}  // namespace
}  // namespace brisquel::drive

int main(int argc, char** argv) {
    brisquel::drive::DriveSettings settings;
    std::string script;
    CLI::App parser("Plays Brisquel by a script, without a display and as fast as it can.", "brisquel-drive");
    brisquel::AddGameFlags(parser, settings.app);
    parser.add_option("--seed", settings.seed, "Of the game's and the monkey's chance")->type_name("N");
    parser.add_option("--fps", settings.fps, "Frames a second (default: 60)")
        ->check(CLI::Range(1, 1000))
        ->type_name("N");
    parser.add_option("--start-time", settings.startTime, "The wall clock, in seconds since 1970 (default: now)")
        ->type_name("N");
    parser.add_option("SCRIPT", script, "One command a line (default: standard input)")->check(CLI::ExistingFile);
    // The lambda captures by reference because the options write to these variables only when the
    // arguments are parsed.
    return brisquel::RunProgram(parser, argc, argv, [&] { return brisquel::drive::Run(settings, script); });
}
