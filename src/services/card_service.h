#pragma once

#include "data/database/master_dao.h"
#include "data/database/player_dao.h"

namespace brisquel {

/// What characters and items have in common: they unlock, one of them is chosen, and cards and coins raise their
/// levels. `Kind` names the tables and columns. Code that serves both kinds uses these names; `CharaService` and
/// `ItemService` add their own. Every lookup gives null when it finds nothing.
template <class Kind>
class CardService {
public:
    using Master = typename Kind::Master;
    using Owned = typename Kind::Owned;
    using Upgrade = typename Kind::Upgrade;

    /// What every player owns from the start, and what a choice that can't be honoured falls back to.
    static constexpr int StarterId = 1;

    std::span<const Master> All() const { return Kind::Masters().Values(); }
    const Master* Find(int id) const { return Kind::Masters().FindById(id); }
    /// Any that is not of the special offer.
    const Master* RandomForNpc() const;
    const Master* UnlockedAtGardenLevel(int gardenLevel) const;

    const std::deque<Owned>& AllOwned() const { return Kind::OwnedTable().Values(); }
    const Owned* FindOwned(int id) const { return FindOwnedRow(id); }
    bool IsOwned(int id) const { return FindOwned(id) != nullptr; }
    /// 0 when not owned.
    int Level(int id) const;
    int CurrentId() const;
    void Choose(int id);

    /// Adds it at level 1, unless it is owned already.
    void Unlock(int id);
    void UnlockAll();
    /// Only the one of these two that matches the progress system in force does anything.
    void UnlockUpToGardenLevel(int gardenLevel);
    void UnlockUpToUserLevel(int userLevel);

    // These do nothing for what is not owned.
    void AddCards(int id, int count);
    /// All of them or none.
    void UseCards(int id, int count);
    /// Checks no maximum and takes no payment: the caller does.
    void RaiseLevel(int id);

    bool IsMaxLevel(int id, int level) const;
    /// The price of the level after `level`; 0 when there is none.
    int GetNextNeedCardCount(int id, int level) const;
    int GetNextNeedCoinCount(int id, int level) const;
    /// The racing values of the chosen one: its level's row, else the nearest below, else the starter's.
    const Upgrade* CurrentUpgrade() const;
    /// The figure shown for a level; empty when there is no such level.
    std::string DisplayText(int id, int level) const;
    /// The figure shown for the level after the owned one; "MAX" when there is none.
    std::string NextDisplayText(int id) const;

    /// The newest unlock, until the home screen has announced it.
    const Master* UnlockForPopup = nullptr;
    /// Its id, until the player has looked at it; 0 for none.
    int UnlockIdForNoti = 0;

private:
    static Owned* FindOwnedRow(int id);
    static const Upgrade* FindUpgrade(int id, int level);
    const Upgrade* UpgradeInForce(int id) const;
    void UnlockUpTo(int Master::*threshold, int level);
};

}  // namespace brisquel
