/*
 * Draws a card box and gives its contents to the player. PlayGacha lists the owned characters and
 * items, draws how many kinds the box holds, splits that number between the two groups and fills a
 * stack for each kind. The stacks stay in the service for display, while the cards go to the two
 * card services and count towards a mission.
 */
#include "services/gacha_service.h"

#include "data/db_model.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "services/chara_service.h"
#include "services/item_service.h"
#include "services/mission_service.h"

namespace brisquel {
namespace {

// Used when no running sum reaches the draw, as with an empty table. SetTypeCount still cuts it
// down to what is owned.
constexpr int FallbackTypeCount = 2;

struct KindCounts {
    int charas = 0;
    int items = 0;

    int Total() const { return charas + items; }
};

/// One more kind goes to the characters or the items, in proportion to what is owned and never beyond it.
void AddTypeCount(KindCounts& drawn, KindCounts owned) {
    const float charaChance = static_cast<float>(owned.charas) / static_cast<float>(owned.Total());
    // With 3 characters and 1 item owned, a character comes with a chance of 0.75. Once a group is
    // used up the other gets the kind, so the caller must make sure that one of them still has
    // room.
    const bool isChara = drawn.charas < owned.charas && (drawn.items >= owned.items || Random::Value() <= charaChance);
    ++(isChara ? drawn.charas : drawn.items);
}

KindCounts SetTypeCount(int kinds, KindCounts owned) {
    // The loop stops at the number owned, so it does not run for a player who owns nothing and the
    // chance is never divided by zero.
    KindCounts drawn;
    while (drawn.Total() < std::min(kinds, owned.Total())) AddTypeCount(drawn, owned);
    return drawn;
}

/// What the player owns and the table still knows.
template <class Kind>
auto Candidates(const CardService<Kind>& service) {
    return LinqExt::Where(service.All(), [&](const auto& row) { return service.IsOwned(row.Id); });
}

template <class Master>
std::vector<CardStack<Master>> DrawStacks(std::vector<const Master*> candidates, int kinds) {
    // There must be at least as many candidates as kinds, which the split in AddTypeCount ensures.
    // The candidates come by value, so drawing from them leaves the caller's list alone.
    std::vector<CardStack<Master>> stacks(kinds);
    for (CardStack<Master>& stack : stacks) {
        stack.card = LinqExt::TakeRandom(candidates);
        stack.count = Random::Range(GachaService::MinCardCount, GachaService::MaxCardCount);
    }
    return stacks;
}

/// Gives the number of cards.
int SaveGetCardCount(const auto& stacks, auto& service) {
    int total = 0;
    for (const auto& stack : stacks) {
        service.AddCards(stack.card->Id, stack.count);
        total += stack.count;
    }
    return total;
}

}  // namespace

void GachaService::PlayGacha() {
    const auto charas = Candidates(*Service::Chara());
    const auto items = Candidates(*Service::Item());
    const KindCounts owned{static_cast<int>(charas.size()), static_cast<int>(items.size())};
    const KindCounts drawn = SetTypeCount(GetTotalTypeCount(owned.Total()), owned);
    _charaStacks = DrawStacks(charas, drawn.charas);
    _itemStacks = DrawStacks(items, drawn.items);

    const SaveBatch batch;
    const int cards =
        SaveGetCardCount(_charaStacks, *Service::Chara()) + SaveGetCardCount(_itemStacks, *Service::Item());
    // The mission counts cards, not kinds: stacks of 3 and 5 add 8.
    Service::Mission()->AddMissionProgressByCount(MissionType::CollectionCardCount, cards);
}

int GachaService::GetTotalTypeCount(int totalPossessCount) const {
    std::vector<int> runningSums;
    int sum = 0;
    for (const GachaDTO& row : GD::M().Game.Gacha.Values()) {
        // A box cannot hold more kinds than the player owns, so rows for larger boxes take no part
        // in the draw.
        if (row.Id > std::min(totalPossessCount, MaxTypeCount)) continue;
        sum = SaturatingAdd(sum, row.TypeCountWeight);
        runningSums.push_back(sum);
    }
    const int draw = Random::Range(1, sum);
    const auto reached = std::ranges::find_if(runningSums, [&](int runningSum) { return runningSum >= draw; });
    // The first running sum that reaches the draw decides. Weights of 50, 30 and 20 give the sums
    // 50, 80 and 100, so a draw of 60 stops at 80, the second, and the box holds 2 kinds.
    return reached == runningSums.end() ? FallbackTypeCount : static_cast<int>(reached - runningSums.begin()) + 1;
}

}  // namespace brisquel
