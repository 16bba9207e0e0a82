#include "app/app.h"

#include <gmock/gmock.h>

#include "data/db_model.h"
#include "engine/core/random.h"
#include "engine/io/folders.h"

namespace brisquel {
namespace {

/// What the random source deals first in a new player's game.
std::vector<int> FirstDraws(std::optional<std::uint64_t> seed) {
    const ScratchFolder dataFolder;
    GD::M().Forget();
    // As a new process finds it.
    Random::Seed(0);
    const App app({.dataDir = dataFolder.Path(), .seed = seed});
    std::vector<int> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(Random::Range(0, 1 << 30));
    return draws;
}

TEST(App, EachLaunchDealsItsOwnGameAndAChosenSeedRepeatsOne) {
    EXPECT_NE(FirstDraws(std::nullopt), FirstDraws(std::nullopt));
    EXPECT_EQ(FirstDraws(7), FirstDraws(7));
    EXPECT_NE(FirstDraws(7), FirstDraws(8));
}

}  // namespace
}  // namespace brisquel
