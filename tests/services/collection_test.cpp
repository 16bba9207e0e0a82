/*
 * Checks the rules for characters and items: what unlocks them, what upgrades cost, which values
 * the racer gets, what a product costs and what a gacha box holds. Each test fills the tables it
 * depends on or uses those of the fixture, calls the services and compares their answers and the
 * events they sent. Some restart the game to see that the result was saved.
 */
#include <set>

#include "sdk/store_sdk.h"
#include "services/chara_service.h"
#include "services/gacha_service.h"
#include "services/home_service.h"
#include "services/hybrid_player_service.h"
#include "services/item_service.h"
#include "services/mission_service.h"
#include "services/non_consumable_purchase_service.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

using testing::ElementsAre;

class Collection : public GameTest {
protected:
    // Adds up the cards of characters and items, since a box can hold both.
    static int CardsHeld() {
        int cards = 0;
        for (const PlayerCharaDTO& owned : Service::Chara()->AllOwned()) cards += owned.CardCount;
        for (const PlayerItemDTO& owned : Service::Item()->AllOwned()) cards += owned.CardCount;
        return cards;
    }
};

TEST_F(Collection, OnlyTheProgressSystemInForceUnlocks) {
    // The two level columns disagree on purpose, so that an unlock shows which of them was used.
    Tables().Item.Assign({{.Id = 1},
                          {.Id = 5, .UnlockLevel = 3, .UnlockByUserLevel = 9},
                          {.Id = 2, .UnlockLevel = 2, .UnlockByUserLevel = 9},
                          {.Id = 3, .UnlockLevel = 4, .UnlockByUserLevel = 2}});
    ItemService& items = *Service::Item();
    Service::Home()->IsShowNewCharaNoti = false;
    // User levels are not in force yet, so even 99 unlocks nothing.
    items.CheckUnlockItemByUserLevel(99);
    items.CreatePlayerItem(1);
    EXPECT_FALSE(Service::Home()->IsShowNewCharaNoti);

    // Level 3 reaches items 5 and 2 but not item 3, which needs 4. The events come in table order,
    // the popup shows the last one unlocked, and item 1 stays selected.
    items.CheckUnlockItemByLevel(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("Item0005:0001", "Item0002:0001"));
    EXPECT_TRUE(Service::Home()->IsShowNewCharaNoti);
    EXPECT_EQ(items.CurrentUnlockItemForPopup()->Id, 2);
    EXPECT_EQ(items.CurrentItemID(), 1);

    SetHybridParam("is_user_level_system", 1);
    SetHybridParam("is_auto_select_unlock_chara", 1);
    // Now the other column counts: level 99 leaves item 3 locked, while user level 2 unlocks it
    // and, with automatic selection on, selects it.
    items.CheckUnlockItemByLevel(99);
    EXPECT_FALSE(items.IsUnlockItem(3));
    items.CheckUnlockItemByUserLevel(2);
    EXPECT_EQ(items.CurrentItemID(), 3);
}

TEST_F(Collection, CardsAndLevelsFollowTheUpgradeTable) {
    // A row holds the price of reaching its level, so the step from level 1 to 2 costs the 70
    // coins and 10 cards of row 2.
    Tables().UpgradeCharacter.Assign({{.Level = 1, .CharaId = 1, .DisplaySpeed = 10},
                                      {.Level = 2, .CharaId = 1, .Cost = 70, .Card = 10, .DisplaySpeed = 12.5f},
                                      {.Level = 1, .CharaId = 2}});
    CharaService& charas = *Service::Chara();
    EXPECT_EQ(charas.GetNextNeedCoinCount(1, 1), 70);
    // The speed of 12.5 is shown as 13: a half goes up, not to the even 12.
    EXPECT_EQ(charas.GetNextCharaSpeedStr(1), "13");
    EXPECT_FALSE(charas.IsMaxLevel(1, 1));

    charas.AddCharaCard(1, 9);
    // The step needs 10 cards and only 9 are there, so none may be taken.
    charas.UseCharaCard(1, charas.GetNextNeedCardCount(1, 1));
    EXPECT_EQ(charas.GetPlayerCharaDTO(1)->CardCount, 9);
    charas.UpgradePlayerChara(1);
    // The table ends at level 1 for character 2, and this call adds no event to those of character
    // 1.
    charas.UpgradePlayerChara(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("Chara0001:0002", "UpgradeCount:0001"));
    EXPECT_TRUE(charas.IsMaxLevel(1, 2));
    EXPECT_EQ(charas.GetNextCharaSpeedStr(1), "MAX");

    Restart();
    EXPECT_EQ(Service::Chara()->GetCharaLevel(1), 2);
}

TEST_F(Collection, TheRacerFallsBackToALowerLevelAndThenToTheStarter) {
    Tables().UpgradeCharacter.Assign(
        {{.Level = 1, .CharaId = 1, .Speed = 5}, {.Level = 1, .CharaId = 7, .Speed = 8, .IncreaseRate = 0.5f}});
    Tables().UpgradeItem.Assign({{.Level = 1, .ItemId = 1, .Power = 33}});
    SetParam("rotate_speed", 400);
    Service::Chara()->SetPlayerCharaId(7);
    // The table has no row for level 2 of character 7, so speed 8 and rate 0.5 have to come from
    // its row for level 1.
    Service::Chara()->UpgradePlayerChara(7);
    const HybridPlayerParam param = Service::HybridPlayer()->GetPlayerParam();
    // Each value has its own source: 33 is the item's power, 8 and 0.5 come from the character's
    // row, and 400 is the parameter.
    EXPECT_EQ(std::tie(param.LimitSnowCount, param.MoveSpeed, param.SnowIncreaseDistance, param.RotateSpeed),
              std::tuple(33, 8, 0.5f, 400));

    // Character 2 has no row here, so character 1 takes its place, with speed 5.
    Service::Chara()->SetPlayerCharaId(2);
    EXPECT_EQ(Service::Chara()->CurrentCharaID(), 1);
    EXPECT_EQ(Service::HybridPlayer()->GetPlayerParam().MoveSpeed, 5);
}

TEST_F(Collection, APriceIsTheStoresOrElseTheTables) {
    struct Store : StoreSdk {
        std::vector<StoreProduct> Products() const override { return {{"offer", "2,99 €", 2.99f}}; }
    };
    Tables().IapProduct.Assign({{.Type = "SpecialOffer", .ProductId = "offer", .PriceDebug = 3}});
    EXPECT_EQ(Service::NonConsumablePurchase()->GetPriceString(PurchaseType::SpecialOffer), "$3");
    // NoAds has no row in the table, which gives "0".
    EXPECT_EQ(Service::NonConsumablePurchase()->GetPriceString(PurchaseType::NoAds), "0");
    // Put in only now, so that the same question is first answered from the table and then by the
    // store.
    Sdks::I().store = std::make_unique<Store>();
    EXPECT_EQ(Service::NonConsumablePurchase()->GetPriceString(PurchaseType::SpecialOffer), "2,99 €");
}

TEST_F(Collection, TheLastWeightOfABoxCountsOneLess) {
    // For a box of 3 the fourth row stays out. The weights 2, 1 and 2 count as 2, 1 and 1, so 4000
    // draws give about 2000, 1000 and 1000; in full, the last would get about 1600. The margin of
    // 120 is nearly four standard deviations.
    Tables().Gacha.Assign({{1, 2}, {2, 1}, {3, 2}, {4, 1000}});
    std::map<int, int> draws;
    for (int draw = 0; draw < 4000; ++draw) ++draws[Service::Gacha()->GetTotalTypeCount(3)];
    EXPECT_NEAR(draws[1], 2000, 120);
    EXPECT_NEAR(draws[2], 1000, 120);
    EXPECT_NEAR(draws[3], 1000, 120);
}

TEST_F(Collection, ABoxHoldsEachOwnedKindOnceAtMostAndItsCardsCount) {
    // Added before any box is opened, so that it can count the cards of them all.
    Service::Mission()->AddPlayerMission(MissionType::CollectionCardCount, 1, 0);
    const int before = CardsHeld();
    std::set<int> counts;
    for (int box = 0; box < 40; ++box) {
        Service::Gacha()->PlayGacha();
        // A multiset keeps repeated ids, so a character drawn twice in one box fails the subset
        // check; a set would hide it.
        std::multiset<int> ids;
        for (const auto& [card, count] : Service::Gacha()->LotteryCharaCountList()) {
            ids.insert(card->Id);
            counts.insert(count);
        }
        EXPECT_THAT(ids, testing::IsSubsetOf({1, 7}));
        EXPECT_LE(Service::Gacha()->LotteryItemCountList().size(), 1U);
    }
    // Over 40 boxes each count from 2 to 9 has to turn up, and no other. The set keeps them
    // sorted.
    EXPECT_THAT(counts, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));

    Restart();
    EXPECT_EQ(Service::Mission()->GetPlayerMissionsDto(1)->ProgressCount, CardsHeld() - before);
}

}  // namespace
}  // namespace brisquel
