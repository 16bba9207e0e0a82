/*
 * Runs exactly one of three subcommands. Its callback does the work while CLI11 is still parsing,
 * so usage errors and failures of the work both come out of `app.parse`.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "pack/key_file.h"
#include "pack/master/master_archives.h"
#include "pack/sound/sound_files.h"

// Each command reports a failure by throwing.
int main(int argc, char** argv) {
    using namespace brisquel::pack;

    CLI::App app("Makes the generated files of Brisquel's package.");
    app.require_subcommand(1);
    // The callbacks hold these by reference and read them once the options are filled in. `target`
    // can serve all three commands because only one runs.
    std::filesystem::path source;
    std::filesystem::path target;

    CLI::App* master = app.add_subcommand("master", "Turn master tables into the archives of every environment");
    master->add_option("tables", source, "The folder of CSV files")->required()->check(CLI::ExistingDirectory);
    master->add_option("cdn", target, "The root of the content-delivery tree to write")->required();
    master->callback([&] { WriteMasterArchives(source, target); });

    CLI::App* keys = app.add_subcommand("keys", "Write the key file");
    keys->add_option("package", target, "The package folder")->required();
    keys->callback([&] { WriteKeyFile(target); });

    CLI::App* sounds = app.add_subcommand("sounds", "Synthesise the sounds and the music");
    sounds->add_option("package", target, "The package folder")->required();
    sounds->callback([&] { WriteSoundFiles(target); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `ParseError` is itself a `std::exception`, so it must be caught first. A request for
        // help arrives this way too, and `exit` turns it into 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
