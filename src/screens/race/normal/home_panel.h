#pragma once

#include "engine/scene/component.h"

namespace brisquel {

class Button;
class HomeRewardBtn;
class Text;
class TextField;

/// The normal mode's home screen, laid over the course until the race starts. It leaves the stage label and the
/// return-home button behind, which therefore lie outside its object.
class HomePanel : public Component {
public:
    void Init();
    // Each shows nothing unless its tuning switch is on.
    void ShowInGameStageText();
    void ShowHomeReturnBtn();

private:
    friend struct HomePanelBlueprint;

    void Bind();
    void SetEvents();
    void OnClickStartButton();
    void StartRace();
    void OpenSkinScene();

    Ref<Button> _startBtn;
    Ref<Button> _settingBtn;
    Ref<Button> _skinBtn;
    Ref<Button> _leagueBtn;
    Ref<HomeRewardBtn> _rewardBtn;
    Ref<Text> _stageLevelText;
    Ref<TextField> _nameInputField;
    Ref<Object> _snowParticles;
    /// On the skin button, while the coins would buy a skin.
    Ref<Object> _notiIcon;
    Ref<Object> _inGameStageTextObj;
    Ref<Text> _inGameStageText;
    Ref<Button> _homeReturnBtn;
};

}  // namespace brisquel
