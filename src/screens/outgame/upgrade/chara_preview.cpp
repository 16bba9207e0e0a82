/*
 * Shows the current character and item, as two texts and as two models. Refreshing the models
 * destroys the old pair and builds new ones from the icon paths; nothing here follows a change of
 * choice until Refresh is called.
 */
#include "screens/outgame/upgrade/chara_preview.h"

#include "engine/ui/text.h"
#include "framework/resources_data.h"
#include "services/cards_of.h"
#include "services/parameter_service.h"

namespace brisquel {

void CharaPreviewPanel::Refresh() {
    _speedText->SetText(Service::Chara()->GetCharaSpeedStr(Service::Chara()->CurrentCharaID()));
    _powerText->SetText(Service::Item()->GetItemMaxSizeStr(Service::Item()->CurrentItemID()));
}

void CharaPreviewManager::Refresh() {
    // Returning before the destroy leaves models that already stand as they are.
    if (!Service::HybridParam()->IsOn("is_show_chara_preview")) return;
    if (_currentChara) _currentChara->Destroy();
    if (_currentItem) _currentItem->Destroy();
    if (const CharacterDTO* chara = Service::Chara()->GetCurrentCharaDto()) CreateChara(*chara);
    if (const ItemDTO* item = Service::Item()->GetCurrentItemDto()) CreateItem(*item);
}

Vec3 CharaPreviewManager::GetCharaSize(const CharacterDTO& chara) {
    for (const auto& [name, scale] :
         {std::pair{"Muscle", 0.73f}, {"Mage", 0.76f}, {"Metal", 0.83f}, {"Family", 0.87f}}) {
        // The whole icon path must match: "Mage" gives 0.76, and a name not in the list keeps full
        // size.
        if (chara.IconPath == name) return Vec3(scale);
    }
    return Vec3(1);
}

void CharaPreviewManager::CreateChara(const CharacterDTO& chara) {
    constexpr float Yaw = 207;
    _currentChara = Instantiate(ResourcesData::HybridCharacterPath + chara.IconPath, {.parent = _charaRoot.Get()});
    if (!_currentChara) return;
    _currentChara->SetLocalScale(GetCharaSize(chara));
    _currentChara->SetLocalEulerAngles({0, Yaw, 0});
}

void CharaPreviewManager::CreateItem(const ItemDTO& item) {
    _currentItem = Instantiate(ResourcesData::HybridItemPath + item.IconPath, {.parent = _itemRoot.Get()});
}

}  // namespace brisquel
