/*
 * Checks the bounds of random draws and that a seed repeats them.
 */
#include "engine/core/random.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>

namespace brisquel {
namespace {

TEST(Random, AnIntegerDrawLeavesOutItsUpperEnd) {
    RandomStream stream(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    // An empty range gives its lower end.
    EXPECT_EQ(stream.Range(4, 4), 4);
    // The width of this range does not fit in an int, so computing it as one would overflow.
    EXPECT_LT(stream.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, ASeedFixesTheDraws) {
    const auto draw = [](int seed) {
        Random::Seed(seed);
        return Random::Range(2.0f, 3.0f);
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

}  // namespace
}  // namespace brisquel
