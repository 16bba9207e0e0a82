/*
 * Wakes the pack-opening panel and starts its show, either left to run or awaited, after switching
 * the panel on, since it switches itself off when it closes.
 */
#include "screens/outgame/gacha/gacha_manager.h"

#include "screens/outgame/gacha/gacha_panel.h"

namespace brisquel {

GachaManager::GachaManager(GachaPanel& panel) : _gachaPanel(panel) {}

void GachaManager::Awake() {
    KDSingletonComponent::Awake();
    _gachaPanel->Initialize();
}

void GachaManager::PlayGachaAnimation() {
    _gachaPanel->GetObject().SetActive(true);
    _gachaPanel->PlayGachaAnimation();
}

Task GachaManager::WaitPlayGachaAnimation() {
    _gachaPanel->GetObject().SetActive(true);
    co_await _gachaPanel->WaitPlayGachaAnimation();
}

}  // namespace brisquel
