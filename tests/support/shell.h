/*
 * Runs a command line through the system's shell and tells whether it exited with status zero,
 * along with all that it printed.
 */
#pragma once

#include <cstdlib>
#include <string>

#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace brisquel {

struct ShellResult {
    bool succeeded = false;
    /// Standard output and standard error together.
    std::string output;
};

inline ShellResult RunShell(const std::string& command) {
    const std::filesystem::path output = Folders::Temporary() / "shell-output";
    // The parentheses make the redirection cover every part of a compound command.
    const int status = std::system(("(" + command + ") >'" + output.native() + "' 2>&1").c_str());
    return {status == 0, ReadFile(output).value_or("")};
}

}  // namespace brisquel
