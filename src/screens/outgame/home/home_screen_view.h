#pragma once

#include "engine/tween/tween.h"
#include "screens/outgame/shell/base_screen.h"

namespace brisquel {

class Button;
class CharaItemBtnPanel;
class HomeUpperPanel;
class Image;
class SpeedPanel;

/// The Home tab: an upper and a lower block, which slide in over the showcase course.
class HomeScreenView : public BaseScreenView {
public:
    static constexpr float SlideSeconds = 0.25f;

    void Init();
    /// Leaves both blocks off their places, for `Animation` to bring in.
    void Refresh() override;
    void Animation(float seconds);
    void ActivateHeaderBtn(bool isActive) { _headerObj->SetActive(isActive); }
    void ActivateFooter(bool isActive) { _footerObj->SetActive(isActive); }

    /// Whichever of the two is in use.
    Button& ActiveStartBtn() const;
    Button& ClassicBtn() const { return *_classicBtn; }

private:
    friend struct HomeTabBlueprint;

    struct Block {
        Ref<UiRect> rect;
        Vec2 startAnchorPos;
        Vec2 endAnchorPos;
        Tween slide;
    };

    void SetDefaultPanelPos();
    void SetStartBtnAnim();
    void SetBonusStartImg();

    Ref<Button> _startBtn;
    Ref<Image> _startBtnImg;
    Ref<Button> _squareStartBtn;
    Ref<Button> _specialOfferBtn;
    Ref<Object> _soldOutSpecialOfferObj;
    Ref<Button> _classicBtn;
    Ref<Object> _headerObj;
    Ref<Object> _footerObj;
    Ref<HomeUpperPanel> _homeUpperPanel;
    Ref<SpeedPanel> _speedPanel;
    Ref<CharaItemBtnPanel> _charaItemBtnPanel;
    Block _gardenBlock;
    Block _bottomBlock;

    Tween _startBtnAnimSeq;
};

}  // namespace brisquel
