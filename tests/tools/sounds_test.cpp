/*
 * Reads the packaged sound files as 16-bit samples and checks their peak and the step from the
 * last sample back to the first, which is heard as a click when a sound repeats.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace brisquel {
namespace {

// Expects a header of exactly 44 bytes with nothing but samples behind it.
std::vector<std::int16_t> SamplesOf(const std::filesystem::path& file) {
    constexpr std::size_t HeaderBytes = 44;
    const std::string bytes = ReadFile(file).value();
    std::vector<std::int16_t> samples((bytes.size() - HeaderBytes) / sizeof(std::int16_t));
    std::memcpy(samples.data(), &bytes[HeaderBytes], bytes.size() - HeaderBytes);
    return samples;
}

TEST(Sounds, StayUnderMinusThreeDecibelsAndMeetTheirOwnStartWithoutAClick) {
    // The full scale of 32767 times 10^(-3/20), about 0.708.
    constexpr int MinusThreeDecibels = 23197;
    constexpr int AudibleStep = 1000;
    for (const char* folder : {"sounds/SE", "sounds/BGM"}) {
        for (const auto& file : std::filesystem::directory_iterator(Folders::Package() / folder)) {
            const std::vector<std::int16_t> samples = SamplesOf(file);
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // The negation is done in int, so -32768 becomes 32768 instead of overflowing.
            EXPECT_LT(std::max<int>(-lowest, highest), MinusThreeDecibels) << file;
            EXPECT_LT(std::abs(samples.front() - samples.back()), AudibleStep) << file;
        }
    }
}

}  // namespace
}  // namespace brisquel
