#pragma once

#include "engine/scene/component.h"
#include "screens/outgame/shell/home_messages.h"

namespace brisquel {

class FooterBtn;
class MainScreenView;

struct MainScreenModel {
    MainScreenType CurrentMainScreenType = MainScreenType::Home;
    Ref<FooterBtn> CurrentFooterBtn;
};

/// Sets the scene "Home" up, and switches between its tabs. It must wake after everything else in the scene.
class MainScreenPresenter : public Component {
private:
    void Awake() override;
    void WaitUntilInitScreens();
    void SetDefaultBtn();
    void Bind();
    void SetEvents();
    void ChangePanelAction(FooterBtn& button);
    void Select(FooterBtn& button);

    Ref<MainScreenView> _view;
    MainScreenModel _model;
};

}  // namespace brisquel
