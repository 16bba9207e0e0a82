#pragma once

#include "engine/core/ref.h"
#include "framework/enum_ext.h"

namespace brisquel {

class Object;

enum class OpenSpecialOfferFromType { None, Home, UpgradeBtn, SelectPopupBtn, Shop };
template <>
inline constexpr std::array EnumNames<OpenSpecialOfferFromType>{"None", "Home", "UpgradeBtn", "SelectPopupBtn", "Shop"};

/// What the tabs of the hybrid home pass to one another. Nothing here is stored.
class HomeService {
public:
    /// The hybrid stage number from which each tab is open.
    int GetUpgradeUnlockStageNum() const;
    int GetShopUnlockStageNum() const;
    int GetMissionUnlockStageNum() const;

    /// The Home tab's next redraw skips its entry animation.
    bool IsNotAnimation = false;
    // The footer's badges
    bool IsShowNewCharaNoti = false;
    bool IsShowUpgradeNoti = false;
    bool IsShowShopNoti = false;
    // Why a tab is being opened; the tab clears the reason
    bool IsOpenUpgradeFromCharaCard = false;
    bool IsOpenUpgradeFromItemCard = false;
    bool IsOpenUpgradeFromTutorial = false;
    bool IsOpenShopFromTutorial = false;
    /// The shop's next card box needs no video.
    bool IsFreeBox = false;

    /// The footer's icons, to which an unlocked feature flies.
    Ref<Object> UpgradeFooterRectTrn;
    Ref<Object> ShopFooterRectTrn;
    Ref<Object> MissionFooterRectTrn;
    brisquel::OpenSpecialOfferFromType OpenSpecialOfferFromType = brisquel::OpenSpecialOfferFromType::None;
};

}  // namespace brisquel
