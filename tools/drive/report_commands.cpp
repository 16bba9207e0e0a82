/*
 * Reports on the running game: what is on the screen, how fast it runs and what it looks like.
 * `State` fills in the general part and then lets the writers in the command table add theirs.
 * `Bench` steps and draws frames one after another, collects their times in two `Timings` and
 * reports these with the drawing and memory figures.
 */
#include <algorithm>
#include <fstream>
#include <numeric>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "command_table.h"
#include "engine/render/gl.h"
#include "engine/scene/scenes.h"
#include "screen_reader.h"

namespace brisquel::drive {
namespace {

using Clock = std::chrono::steady_clock;

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Durations in milliseconds. Both results need at least one entry: the mean divides by the count,
// and the percentile indexes the list.
class Timings {
public:
    void AddSince(Clock::time_point start) {
        _ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    double Mean() const { return Rounded(std::reduce(_ms.begin(), _ms.end()) / static_cast<double>(_ms.size())); }

    double Percentile99() {
        std::ranges::sort(_ms);
        // Of 200 sorted times this takes index 198, the second longest; with 100 or fewer it is
        // the longest.
        return Rounded(_ms[_ms.size() * 99 / 100]);
    }

private:
    std::vector<double> _ms;
};

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields are the total and the resident size, both in pages, so the first is
    // read only to get past it.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void DrawToTheEnd(App& app) {
    app.Draw();
    app.GetWindow().Finish();
}

Json Bench(Driver& driver, double seconds) {
    // Opening the window and compiling its shaders belong to the start of the game, not to these frames.
    DrawToTheEnd(driver.GetApp());
    Timings updates;
    Timings frames;
    gl::DrawStats most;
    // At 0.02 s a frame, 3 s make 150 frames. Even 0 s gives one, so the timings are never empty.
    for (auto count = std::max(1LL, std::llround(seconds / driver.FrameSeconds())); count > 0; --count) {
        const auto start = Clock::now();
        driver.Step();
        updates.AddSince(start);
        DrawToTheEnd(driver.GetApp());
        // Counted from the same start as the update, so a frame's time includes its update.
        frames.AddSince(start);
        // The two maxima are kept apart and may come from different frames.
        most = {std::max(most.drawCalls, gl::Stats().drawCalls), std::max(most.triangles, gl::Stats().triangles)};
    }
    return {{"update_ms", updates.Mean()},
            {"update_p99_ms", updates.Percentile99()},
            {"frame_ms", frames.Mean()},
            {"frame_p99_ms", frames.Percentile99()},
            {"draw_calls", most.drawCalls},
            {"triangles", most.triangles},
            {"last_scene_load_ms", Rounded(Scenes::LastLoadMs())},
            {"rss_mb", Rounded(ResidentMegabytes())}};
}

Json State(const CommandTable& table) {
    // Each key gets a value here, so the report has the same shape outside a race.
    Json state{{"scene", Scenes::NewestName()},    {"race", nullptr},         {"texts", VisibleTexts()},
               {"buttons", TappableButtonNames()}, {"racers", Json::array()}, {"objects", Scenes::ObjectCount()}};
    for (const auto& write : table.stateWriters) write(state);
    return state;
}

}  // namespace

void AddReportCommands(CommandTable& table, Driver& driver) {
    // The table is held by reference and read when the command runs, so writers added after this
    // one still count.
    table.commands["state"] = [&](Arguments&) { PrintResult(State(table)); };
    table.commands["bench"] = [&](Arguments& arguments) { PrintResult(Bench(driver, arguments.Seconds())); };
    table.commands["shot"] = [&](Arguments& arguments) {
        const std::string file = arguments.Word();
        if (!driver.GetApp().Screenshot().SavePng(file)) throw Failure("the file can't be written");
    };
}

}  // namespace brisquel::drive
