#pragma once

#include "framework/kd_singleton_component.h"

namespace brisquel {

class Button;
class Graphic;
class Image;
class Text;
class UiRect;

/// The top of the hybrid home: avatar, stars and coins, and with the player-level system the level and its bar.
class MainScreenHeader : public KDSingletonComponent<MainScreenHeader> {
public:
    static bool IsUserLevel();

    void Init();
    void Refresh();
    /// Where coins fly to and from.
    UiRect& CoinPanelRectTrn() const { return *Shown().coinPanelRectTrn; }

private:
    friend struct HeaderBlueprint;

    /// What both layouts have.
    struct Objs {
        Ref<Object> root;
        Ref<Button> rankBtn;
        Ref<Image> playerThumbnail;
        Ref<Text> starText;
        Ref<Text> coinText;
        Ref<UiRect> coinPanelRectTrn;
    };

    const Objs& Shown() const { return IsUserLevel() ? _withExpObjs : _normalObjs; }

    Objs _normalObjs;
    Objs _withExpObjs;
    Ref<Button> _settingBtn;
    Ref<Text> _userLevelText;
    Ref<Graphic> _expGage;
};

}  // namespace brisquel
