#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brisquel::bench {

/// Registers a benchmark; define one at namespace scope. `brisquel-bench [NAME...]` runs all, or the named ones.
struct Benchmark {
    Benchmark(std::string name, std::function<void()> run);
};

/// The median time of `runs` calls of `work`, in milliseconds.
double MedianMs(int runs, const std::function<void()>& work);

/// Prints one row of the performance table.
void Report(std::string_view what, double value, std::string_view unit = "ms");

}  // namespace brisquel::bench
