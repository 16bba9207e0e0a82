#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "screens/outgame/shell/home_messages.h"

namespace brisquel {

class BaseScreenPresenter;
class FooterBtn;
class MainScreenHeader;

/// The frame of the hybrid home: its header, its tabs with their backgrounds, and the course behind the Home tab.
class MainScreenView : public Component {
public:
    void Init();
    void ChangePanel(MainScreenType type);

    MainScreenHeader& Header() const { return *_header; }
    const std::vector<Ref<FooterBtn>>& FooterBtns() const { return _footerBtns; }

private:
    friend struct HomeSceneBlueprint;

    struct Tab {
        Ref<BaseScreenPresenter> panel;
        Ref<Object> bg;
    };

    std::vector<Ref<FooterBtn>> _footerBtns;
    Ref<MainScreenHeader> _header;
    /// One of each type, all hidden at first.
    std::map<MainScreenType, Tab> _tabs;
    /// Shown with the Home tab alone: its light particles, and the showcase's course, snow and racers.
    std::vector<Ref<Object>> _homeScenery;

    Ref<BaseScreenPresenter> _currentPanel;
    Ref<Object> _currentBg;
};

}  // namespace brisquel
