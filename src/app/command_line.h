#pragma once

#include <functional>

#include "app/app_settings.h"

namespace CLI {
class App;
}

namespace brisquel {

/// Declares the flags that every program running the game takes, `--version` among them. Parsing fills `settings`.
void AddGameFlags(CLI::App& parser, AppSettings& settings);

/// The body of a `main`: parses the flags, and returns what `run` does. A bad flag or an exception gives one line on
/// standard error and the status 1.
int RunProgram(CLI::App& parser, int argc, char** argv, const std::function<int()>& run);

}  // namespace brisquel
