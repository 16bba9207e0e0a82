/*
 * Turns command-line text into `AppSettings` and runs the program's body under one error handler.
 * Flags are declared first and write into the settings only when `RunProgram` parses, so the body
 * sees them filled.
 */
#include "app/command_line.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "build_settings.h"

namespace brisquel {
namespace {

constexpr int LongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // All the text must be digits: "12a" stops at the "a". Empty or overflowing text leaves `side`
    // at 0, which the range check refuses.
    const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
    return isNumber && side >= 1 && side <= LongestSide ? std::optional(side) : std::nullopt;
}

Pixels ParseSize(std::string_view text) {
    // "640x1136" splits at index 3 into "640" and "1136". Without an "x" the height stays empty
    // and the size is refused.
    const std::size_t cross = text.find('x');
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from 1 to {}, as in 640x1136", LongestSide));
}

}  // namespace

void AddGameFlags(CLI::App& parser, AppSettings& settings) {
    // Holds `settings` by reference and runs during parsing, so the settings must outlive that.
    const auto setSize = [&settings](const std::string& text) { settings.size = ParseSize(text); };
    parser.set_version_flag("--version", fmt::format("Brisquel {}", BuildSettings::AppVersion),
                            "Print the version and exit");
    parser.add_option("--data-dir", settings.dataDir, "Where saves are kept (default: the user's data folder)")
        ->type_name("DIR");
    parser.add_option("--cdn-url", settings.cdnUrl, "Where the master tables are fetched from")->type_name("URL");
    parser.add_option_function<std::string>("--size", setSize, "The size of the window")->type_name("WxH");
    parser.add_flag("--debug-menu", settings.hasDebugMenu, "Offer the developer menu");
}

int RunProgram(CLI::App& parser, int argc, char** argv, const std::function<int()>& run) {
    try {
        parser.parse(argc, argv);
        return run();
    } catch (const CLI::Success& answered) {
        // Requests for help or the version also arrive as exceptions. They are caught ahead of the
        // general handler, which would report them as failures.
        return parser.exit(answered);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return 1;
    }
}

}  // namespace brisquel
