#pragma once

#include "data/master/skin.h"

namespace brisquel {

enum class SkinType { None, Normal, Item, Special };

/// The skins of the normal mode: which there are, which are owned, and which to offer next.
class SkinService {
public:
    using SkinList = std::vector<const SkinDTO*>;

    /// Records the skin as owned, unless it is already.
    void CreatePlayerSkin(int skinId);
    int GetPlayerSkinListCount() const;
    bool IsPlayerUnlock(int skinId) const;
    /// Null for an unknown id.
    const SkinDTO* GetSkinDTO(int skinId) const;

    /// In table order.
    SkinList GetVersionUnlockSkinList(SkinType type) const;
    /// In the wardrobe's order.
    SkinList GetSkinTypeList(SkinType type) const;
    /// Those not owned, in the order in which they are offered.
    SkinList GetAppealOrderSkinList(SkinType type) const;

    /// The next offer, after those that the player has passed over. Null when all of the type are owned.
    const SkinDTO* GetGachaSkin(SkinType type) const;
    /// A random skin that is not owned: a normal one, else an item one, else null.
    const SkinDTO* GetLockSkinGacha() const;

private:
    SkinList LockedSkins(SkinType type) const;
};

}  // namespace brisquel
