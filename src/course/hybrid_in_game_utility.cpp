/*
 * Formats ranks and works out where racers line up at the start. Both position getters read one
 * shared table, so the first x and the spacing always belong together.
 */
#include "course/hybrid_in_game_utility.h"

#include "course/lanes.h"

namespace brisquel {
namespace {

struct StartLine {
    float x;
    float interval;
};

StartLine StartLineOf(HybridStageType type, int charaCount) {
    if (type == HybridStageType::TimeAttack || type == HybridStageType::Bonus) return {0, 0};
    // Two racers stand at -4 and 4. Catching counts below 2 here also keeps the last line from
    // dividing by zero.
    if (type == HybridStageType::Boss || charaCount <= 2) return {-4, 8};
    if (charaCount == 3) return {-6, 6};
    // Spreads the racers over the whole span: five of them stand a quarter of it apart.
    return {-Lanes::Span / 2, Lanes::Span / static_cast<float>(charaCount - 1)};
}

}  // namespace

std::string HybridInGameUtility::GetRankStr(int rank) {
    constexpr std::array Podium{"1st", "2nd", "3rd"};
    return rank >= 1 && rank <= std::ssize(Podium) ? Podium[rank - 1] : fmt::format("{}th", rank);
}

float HybridInGameUtility::GetStartPosX(HybridStageType type, int charaCount) {
    return StartLineOf(type, charaCount).x;
}

float HybridInGameUtility::GetInterval(HybridStageType type, int charaCount) {
    return StartLineOf(type, charaCount).interval;
}

}  // namespace brisquel
