/*
 * Turns gained experience into player levels. CalculateExp books the whole gain on the total, then
 * fills the present level, calls LevelUp and carries the rest over until what is left no longer
 * fills a level. Its counters sit in the same row that HybridPlayerService changes, so raising the
 * level there also clears the experience read here.
 */
#include "services/exp_service.h"

#include "data/db_model.h"
#include "framework/service.h"
#include "services/chara_service.h"
#include "services/hybrid_player_service.h"
#include "services/item_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

/// Far beyond any real gain; a wild number in a table must not freeze the game.
constexpr int MaxLevelUpsAtOnce = 1000;

PlayerHybridInfoDAO& Progress() {
    return GD::M().Player.PlayerHybridInfo;
}

}  // namespace

bool ExpService::IsEnabled() {
    return Service::HybridParam()->IsOn("is_user_level_system");
}

void ExpService::CalculateExp(int getExp) {
    if (!IsEnabled()) return;
    const SaveBatch batch;
    AddTotalExpCount(getExp);

    for (int levelUps = 0; levelUps < MaxLevelUpsAtOnce; ++levelUps) {
        // The floor of 1 makes a fresh level cost something even if the table says 0.
        const int need = std::max(GetNeedExpByLevel(Service::HybridPlayer()->UserLevel()), 1);
        // The gap must be taken before LevelUp clears the level's experience. With a need of 100,
        // 30 held and a gain of 250, the gap is 70 and 180 go on to the next level.
        const int gap = SaturatingSubtract(need, CurrentLevelExp());
        if (getExp < gap) return AddCurrentLevelExpCount(getExp);
        LevelUp();
        getExp = SaturatingSubtract(getExp, gap);
    }
}

int ExpService::GetNeedExpByLevel(int level) const {
    const UserLevelDTO* next = GD::M().Game.UserLevel.FindById(level + 1);
    return next ? next->NeedExp : Service::HybridParam()->GetInt("random_need_exp_count");
}

int ExpService::TotalExp() const {
    return Progress().Value()->TotalExp;
}

int ExpService::CurrentLevelExp() const {
    return Progress().Value()->CurrentLevelExp;
}

void ExpService::AddTotalExpCount(int exp) {
    Progress().AddAndSave(&PlayerHybridInfoDTO::TotalExp, exp);
}

void ExpService::AddCurrentLevelExpCount(int exp) {
    Progress().AddAndSave(&PlayerHybridInfoDTO::CurrentLevelExp, exp);
}

void ExpService::LevelUp() {
    HybridPlayerService& player = *Service::HybridPlayer();
    // The level goes up first, because the unlock checks below read it back and must see the new
    // one.
    player.PlusUserLevel();
    IsLevelUp = true;
    player.AddCoin(Service::HybridParam()->GetInt("user_level_up_coin"));
    Service::Chara()->CheckUnlockCharaByUserLevel(player.UserLevel());
    Service::Item()->CheckUnlockItemByUserLevel(player.UserLevel());
}

}  // namespace brisquel
