/*
 * Implements unlocking, choosing and levelling once for characters and items, with `Kind`
 * supplying the tables and the pointers to the columns that differ. Master rows describe what
 * exists, owned rows hold the player's level and cards, and upgrade rows give the price and values
 * of each level. Changes to an owned row are saved at once, and those to a missing row are
 * ignored. Lookups scan for the first match, and the unlock methods all end in `Unlock`, which
 * also sets the announcements and reports the level.
 */
#include "services/card_service.h"

#include "data/db_model.h"
#include "framework/kd_text_util.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "services/chara_service.h"
#include "services/exp_service.h"
#include "services/home_service.h"
#include "services/hybrid_player_service.h"
#include "services/item_service.h"
#include "services/parameter_service.h"

namespace brisquel {

template <class Kind>
auto CardService<Kind>::RandomForNpc() const -> const Master* {
    return LinqExt::RandomAt(LinqExt::Where(All(), [](const Master& row) { return row.IsSpecialOffer != 1; }));
}

template <class Kind>
auto CardService<Kind>::UnlockedAtGardenLevel(int gardenLevel) const -> const Master* {
    // Matches the level exactly: with unlocks at 3 and 5, garden level 4 gives null.
    return LinqExt::FirstOrNull(All(), &Master::UnlockLevel, gardenLevel);
}

template <class Kind>
int CardService<Kind>::Level(int id) const {
    const Owned* owned = FindOwned(id);
    return owned ? owned->Level : 0;
}

template <class Kind>
int CardService<Kind>::CurrentId() const {
    const int chosen = GD::M().Player.PlayerHybridInfo.Value()->*Kind::ChosenId;
    // A choice that is not owned, or has no master row, is passed over for the starter; the saved
    // choice itself stays as it was.
    return IsOwned(chosen) && Find(chosen) ? chosen : StarterId;
}

template <class Kind>
void CardService<Kind>::Choose(int id) {
    GD::M().Player.PlayerHybridInfo.SetAndSave(Kind::ChosenId, id);
}

template <class Kind>
void CardService<Kind>::Unlock(int id) {
    // Makes repeated calls harmless: the level and cards are kept, and nothing is announced again.
    if (IsOwned(id)) return;
    auto& table = Kind::OwnedTable();
    // The id column differs between kinds, so it is set through a member pointer on the row just
    // added, before the table is saved.
    table.Add({.Id = table.CreateIndex(), .Level = 1}).*Kind::OwnedId = id;
    table.SaveAll();

    Service::Home()->IsShowNewCharaNoti = true;
    // Every player has the starter, so it gets no popup or mark. When several unlock in a row, the
    // last one keeps both.
    if (id != StarterId) {
        UnlockForPopup = Find(id);
        UnlockIdForNoti = id;
    }
    // Comes after the row is added, because `CurrentId` honours only an owned choice.
    if (Service::HybridParam()->IsOn("is_auto_select_unlock_chara")) Choose(id);
    Kind::SendLevel(id, 1);
}

template <class Kind>
void CardService<Kind>::UnlockAll() {
    const SaveBatch batch;
    for (const Master& row : All()) Unlock(row.Id);
}

template <class Kind>
void CardService<Kind>::UnlockUpToGardenLevel(int gardenLevel) {
    if (!ExpService::IsEnabled()) UnlockUpTo(&Master::UnlockLevel, gardenLevel);
}

template <class Kind>
void CardService<Kind>::UnlockUpToUserLevel(int userLevel) {
    if (ExpService::IsEnabled()) UnlockUpTo(&Master::UnlockByUserLevel, userLevel);
}

template <class Kind>
void CardService<Kind>::AddCards(int id, int count) {
    Owned* owned = FindOwnedRow(id);
    if (!owned) return;
    owned->CardCount = SaturatingAdd(owned->CardCount, count);
    Kind::OwnedTable().SaveAll();
}

template <class Kind>
void CardService<Kind>::UseCards(int id, int count) {
    Owned* owned = FindOwnedRow(id);
    // With 3 cards, a request for 5 takes none and saves nothing. The caller gets no result, so it
    // has to check the count itself.
    if (!owned || owned->CardCount < count) return;
    owned->CardCount = SaturatingSubtract(owned->CardCount, count);
    Kind::OwnedTable().SaveAll();
}

template <class Kind>
void CardService<Kind>::RaiseLevel(int id) {
    Owned* owned = FindOwnedRow(id);
    if (!owned) return;
    ++owned->Level;
    Kind::OwnedTable().SaveAll();
    // Sent after the increment, so the new level is what gets reported.
    Kind::SendLevel(id, owned->Level);
    Service::HybridPlayer()->AddUpgradeCount();
}

template <class Kind>
bool CardService<Kind>::IsMaxLevel(int id, int level) const {
    // Takes the number of upgrade rows as the top level: ten rows make 10 the maximum. That holds
    // only while an id's levels run from 1 without gaps or duplicates. With no rows, level 0
    // already counts as the maximum.
    return level >= std::ranges::count(Kind::Upgrades().Values(), id, Kind::UpgradedId);
}

template <class Kind>
int CardService<Kind>::GetNextNeedCardCount(int id, int level) const {
    // A row carries the price of reaching its own level, so going from 3 to 4 reads row 4.
    const Upgrade* next = FindUpgrade(id, level + 1);
    return next ? next->Card : 0;
}

template <class Kind>
int CardService<Kind>::GetNextNeedCoinCount(int id, int level) const {
    const Upgrade* next = FindUpgrade(id, level + 1);
    return next ? next->Cost : 0;
}

template <class Kind>
auto CardService<Kind>::CurrentUpgrade() const -> const Upgrade* {
    const Upgrade* chosen = UpgradeInForce(CurrentId());
    // Still null when the starter is not owned or has no row at or below its level, so callers
    // need to allow for that.
    return chosen ? chosen : UpgradeInForce(StarterId);
}

template <class Kind>
std::string CardService<Kind>::DisplayText(int id, int level) const {
    const Upgrade* upgrade = FindUpgrade(id, level);
    return upgrade ? KDUtil::FormatWholeNumber(upgrade->*Kind::DisplayValue) : "";
}

template <class Kind>
std::string CardService<Kind>::NextDisplayText(int id) const {
    // Something not owned has level 0, so this shows the figure for level 1.
    const std::string next = DisplayText(id, Level(id) + 1);
    return next.empty() ? "MAX" : next;
}

template <class Kind>
auto CardService<Kind>::FindOwnedRow(int id) -> Owned* {
    return LinqExt::FirstOrNull(Kind::OwnedTable().Values(), Kind::OwnedId, id);
}

template <class Kind>
auto CardService<Kind>::FindUpgrade(int id, int level) -> const Upgrade* {
    return LinqExt::FirstOrNull(Kind::Upgrades().Values(),
                                [&](const Upgrade& row) { return row.*Kind::UpgradedId == id && row.Level == level; });
}

template <class Kind>
auto CardService<Kind>::UpgradeInForce(int id) const -> const Upgrade* {
    // Walks down from the owned level: at level 5 with rows for 1 to 3, it returns row 3. At level
    // 0 the loop never runs and the result is null.
    for (int level = Level(id); level > 0; --level) {
        if (const Upgrade* upgrade = FindUpgrade(id, level)) return upgrade;
    }
    return nullptr;
}

template <class Kind>
void CardService<Kind>::UnlockUpTo(int Master::*threshold, int level) {
    for (const Master& row : All()) {
        // Includes every threshold up to the level, not just an exact match: with thresholds 1, 3
        // and 5, level 3 unlocks the first two. That also catches up on levels that were skipped.
        if (row.*threshold <= level) Unlock(row.Id);
    }
}

// The template bodies are in this source file, so other files can link only against the kinds
// instantiated here; a new kind needs its own line.
template class CardService<CharaKind>;
template class CardService<ItemKind>;

}  // namespace brisquel
