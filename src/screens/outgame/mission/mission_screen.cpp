/*
 * Connects the Mission tab to the mission service. The presenter makes sure that the day's set
 * exists, then has the view redraw its detail panel. A redraw comes from a `RefreshType::Mission`
 * message or from the app's return to the foreground.
 */
#include "screens/outgame/mission/mission_screen.h"

#include "engine/core/broker.h"
#include "framework/service.h"
#include "screens/outgame/mission/mission_detail_panel.h"
#include "screens/outgame/shell/home_messages.h"
#include "screens/outgame/shell/main_screen_header.h"
#include "services/mission_service.h"

namespace brisquel {
namespace {

void EnsureTodaysMissions() {
    if (Service::Mission()->IsNecessaryCreateMission()) Service::Mission()->CreatePlayerMissions();
}

}  // namespace

void MissionScreenView::Init() {
    _missionDetailPanel->Init(MainScreenHeader::I()->CoinPanelRectTrn());
    LayOutUnseen();
}

void MissionScreenView::Refresh() {
    _missionDetailPanel->Refresh();
}

void MissionScreenPresenter::Init() {
    _view = GetObject().Get<MissionScreenView>();
    // Comes before the view's `Init`, which already draws the missions.
    EnsureTodaysMissions();
    _view->Init();
    Broker::Subscribe(*this, RefreshType::Mission, [this] { Refresh(); });
}

void MissionScreenPresenter::Refresh() {
    EnsureTodaysMissions();
    _view->Refresh();
}

void MissionScreenPresenter::OnPause(bool isPaused) {
    // A resume may arrive before `Init` has set the view.
    if (!isPaused && _view) Refresh();
}

}  // namespace brisquel
