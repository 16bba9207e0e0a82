/*
 * Builds the frame of the home and swaps panel, background, scenery and camera when a tab is
 * chosen. `Init` has to run before `ChangePanel`, as it prepares the header and the panels and
 * creates the course for the coming stage. The stage type decides both which course is built and
 * where the camera stands.
 */
#include "screens/outgame/shell/main_screen_view.h"

#include "course/home_character_manager.h"
#include "course/home_stage_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/highlight_mask.h"
#include "framework/hybrid_const.h"
#include "framework/kd_screen_util.h"
#include "framework/popup/opening.h"
#include "framework/service.h"
#include "platform/analytics_service.h"
#include "screens/outgame/shell/base_screen.h"
#include "screens/outgame/shell/main_screen_header.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

bool IsBonusNext() {
    return Service::HybridStage()->CurrentStageType() == HybridStageType::Bonus;
}

void PlaceCamera(MainScreenType type) {
    Object& camera = HybridUtility::MainCamera()->GetObject();
    camera.SetPosition(IsBonusNext() ? HybridConst::CourseBgBonusHomeCamPos : HybridConst::CourseBgHomeCamPos);
    // The position follows the stage type, but the angles follow the tab: away from Home they are
    // all zero.
    camera.SetEulerAngles(type == MainScreenType::Home ? HybridConst::CourseBgHomeCamRot : Vec3());
}

void CreateShowcase() {
    // A bonus stage returns here, so the character steps below apply to ordinary stages alone.
    if (IsBonusNext()) return HomeStageManager::I()->CreateHomeBonusStage();
    const HybridStageDTO& stage = Service::HybridStage()->CurrentStageDto();
    HomeStageManager::I()->CreateHomeStage(stage);
    if (!Service::HybridParam()->IsOn("is_show_home_chara")) return;
    HomeCharacterManager::I()->CreateCharacters(stage.NpcIdList);
    HomeCharacterManager::I()->InitHomeCharacters();
}

void SendOpenEvent(MainScreenType type) {
    const int stageNum = Service::HybridPlayer()->CurrentStageNum();
    switch (type) {
        // Home reports nothing, so the selection made at scene start sends no event.
        case MainScreenType::Home: return;
        case MainScreenType::Shop: return Service::Analytics()->SendOpenShop(stageNum);
        case MainScreenType::Upgrade: return Service::Analytics()->SendOpenUpgrade(stageNum);
        case MainScreenType::Mission: return Service::Analytics()->SendOpenMission(stageNum);
    }
}

}  // namespace

void MainScreenView::Init() {
    _header->Init();
    for (const auto& [type, tab] : _tabs) tab.panel->Init();
    PlaceCamera(MainScreenType::Home);
    CreateShowcase();
}

void MainScreenView::ChangePanel(MainScreenType type) {
    // Both references are empty on the first call, when there is nothing to hide yet.
    if (_currentPanel) _currentPanel->GetObject().SetActive(false);
    if (_currentBg) _currentBg->SetActive(false);

    // `at` throws for a type without an entry, so `_tabs` must hold every type that can be
    // requested.
    _currentPanel = _tabs.at(type).panel;
    _currentBg = _tabs.at(type).bg;
    SendOpenEvent(type);
    // Redrawn while still hidden, so the panel does not appear with old contents; its opening
    // begins once it is active.
    _currentPanel->Refresh();
    _currentPanel->GetObject().SetActive(true);
    Opening::Of(_currentPanel->GetObject()).Begin();
    _currentBg->SetActive(true);

    for (const Ref<Object>& scenery : _homeScenery) scenery->SetActive(type == MainScreenType::Home);
    PlaceCamera(type);
    if (HighlightMask* mask = HighlightMask::Open()) mask->Close();
}

}  // namespace brisquel
