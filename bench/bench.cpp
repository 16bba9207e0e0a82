/*
 * Benchmark objects built at namespace scope put their callbacks into one map keyed by name.
 * `main` then runs the entries in name order, or just those named in its arguments.
 */
#include "bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include <fmt/format.h>

namespace brisquel::bench {
namespace {

auto& Benchmarks() {
    // Built on first use, so registration works whichever source's globals are initialised first.
    static std::map<std::string, std::function<void()>> benchmarks;
    return benchmarks;
}

}  // namespace

Benchmark::Benchmark(std::string name, std::function<void()> run) {
    // `emplace` keeps the first entry, so a second benchmark under the same name is dropped.
    Benchmarks().emplace(std::move(name), std::move(run));
}

double MedianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times(runs);
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        work();
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    // An even count gives the upper middle: 200 runs take index 100.
    return times[times.size() / 2];
}

void Report(std::string_view what, double value, std::string_view unit) {
    fmt::print("| {:<76} | {:>8.2f} {:<2} |\n", what, value, unit);
    std::fflush(stdout);
}

}  // namespace brisquel::bench

int main(int argc, char** argv) {
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    for (const auto& [name, run] : brisquel::bench::Benchmarks()) {
        if (wanted.empty() || std::ranges::count(wanted, name) > 0) run();
    }
}
