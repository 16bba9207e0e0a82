/*
 * Fills one thumbnail from a skin and from what the player owns and wears, and decides what a tap
 * on it does. An owned skin goes straight to the callback, while a special one that isn't owned
 * opens a popup, which gets the callback instead.
 */
#include "screens/outgame/skin/skin_cell.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/kd_util.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "framework/ui_extensions.h"
#include "screens/outgame/rewards/skin_popups.h"
#include "screens/outgame/skin/skin_resources.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "services/word_service.h"

namespace brisquel {
namespace {

constexpr Color Silhouette{0, 0, 0, 1};

std::string_view FrameColorKey(SkinType type) {
    if (type == SkinType::Special) return "special_skin_thumb_outline_color_code";
    if (type == SkinType::Normal) return "normal_skin_thumb_outline_color_code";
    return "item_thumb_outline_color_code";
}

}  // namespace

void SkinCell::Init(const SkinDTO& skin, SkinAction onClick) {
    // Only the address is kept, for use at the tap, so the skin has to outlive the cell.
    _skin = &skin;
    _onClick = std::move(onClick);
    const auto type = static_cast<SkinType>(skin.SkinType);
    const bool isOwned = Service::Skin()->IsPlayerUnlock(skin.Id);

    _skinImage->SetSprite(LoadSkinThumbnail(skin));
    _skinImage->SetColor(isOwned ? Color() : Silhouette);
    _outLine->SetColor(KDUtil::GetColorFromCode(Service::Word()->GetWord(FrameColorKey(type))));
    _quetion->SetActive(!isOwned && type != SkinType::Normal && type != SkinType::Special);
    _selectImage->SetActive(Service::Player()->PlayerSkinId() == skin.Id);
    // An unowned special skin stays tappable because its tap leads to the popup. Any other skin
    // can't be tapped until it is owned.
    _skinBtn->SetInteractable(isOwned || type == SkinType::Special);
    ButtonExtension::OnClick(*_skinBtn, *this, [this] { OnClick(); });
}

void SkinCell::OnClick() {
    // Ownership is asked for again at the tap, so a skin gained since Init is picked and not
    // offered.
    if (Service::Skin()->IsPlayerUnlock(_skin->Id)) {
        KDUtil::SafeCall(_onClick, *_skin);
    } else if (auto* popup = KDPopupManager::I()->Create<SpecialSkinPopup>(Popup::SpecialSkinPopup)) {
        popup->Init(*_skin, WhileAlive(*this, _onClick));
        popup->Show();
    }
}

}  // namespace brisquel
