#pragma once

#include "engine/core/task.h"
#include "screens/outgame/upgrade/base_upgrade_cell.h"
#include "services/cards_of.h"

namespace brisquel {

class TrackingParticle;
class UiHomingParticleController;
class UiRect;

/// A character's or an item's card: it chooses its look, and upgrades for coins or for a video.
template <class Kind>
class UpgradeCell final : public BaseUpgradeCell {
public:
    using Master = typename Kind::Master;

    static constexpr bool IsChara = std::is_same_v<Kind, CharaKind>;
    static constexpr const char* TemplateName = IsChara ? "CharaUpgradeCell" : "ItemUpgradeCell";

    /// The price flies in from `coinRoot`.
    void Initialize(UiRect& coinRoot);
    /// Redraws the card for that row; true when it is owned.
    bool IsUnlockBySetInfo(const Master& row);

private:
    void SetUnlockInfo(const Master& row, const typename Kind::Owned& owned);
    void SetLockInfo(const Master& row);
    /// Both buttons are bound once, and look up the price when they are tapped.
    void SetPurchaseEvent();
    void SetRewardEvent();
    void OpenDetails() const;
    void UpgradeForCoins();
    void UpgradeForVideo();
    /// False, and no change, when the cards or those coins are no longer there.
    bool Upgrade(int coins);
    Task OnUpgrade();
    void CelebrateLevel();

    const Master* _row = nullptr;
    Ref<UiHomingParticleController> _homingCoinParticle;
    Ref<TrackingParticle> _upgradeParticle;
};

using CharaUpgradeCell = UpgradeCell<CharaKind>;
using ItemUpgradeCell = UpgradeCell<ItemKind>;

extern template class UpgradeCell<CharaKind>;
extern template class UpgradeCell<ItemKind>;

}  // namespace brisquel
