#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "screens/outgame/shell/home_messages.h"

namespace brisquel {

class Button;
class UiRect;

/// One tab's button in the footer: its lock, its badges and its selected look. The lock is decided once a scene.
class FooterBtn : public Component {
public:
    explicit FooterBtn(MainScreenType type) : _type(type) {}

    MainScreenType GetMainScreenType() const { return _type; }

    void Init();
    /// Does nothing for a tab that is still locked.
    void OnClickSubscribe(std::function<void()> action);
    void OnSelected();
    void OnDisabled();

private:
    friend struct FooterBlueprint;

    void ShopInit();
    void UpgradeInit();
    void MissionInit();
    void CheckLock(int unlockLevel);
    bool IsOpen() const;
    void SetSelectedLook(bool isSelected);
    void CheckShowNoti();
    void CheckHideNoti();
    void HideBadges();
    void SetMoveNoti();

    MainScreenType _type;
    Ref<Button> _button;
    Ref<Object> _selectedBg;
    Ref<UiRect> _icon;
    Ref<Object> _descText;
    Ref<UiRect> _newNotiIconRectTrn;
    Ref<Object> _normalNotiIcon;
    Ref<Object> _lockIcon;

    Tween _notiMoveTween;
    Vec3 _iconDefaultScale;
    Vec2 _iconDefaultPos;
    /// The hybrid stage number from which the tab is open.
    int _unlockLevel = 0;
};

/// The button, on the same object, of a feature that does not exist yet.
class LockBtn : public Component {
private:
    void Awake() override;
};

}  // namespace brisquel
