#pragma once

#include "course/items/item_base.h"
#include "engine/core/task.h"
#include "engine/tween/tween.h"

namespace brisquel {

/// A button in the ground that offers its effect for a video, and shrinks away once that has been watched.
class ButtonItem : public ItemBase {
public:
    /// Whether the button has finished sinking.
    bool IsPressedButton() const { return _isPressedButton; }
    void OnSucceedToAcquisition() override;

protected:
    /// Turns the object about its y axis for ever.
    static Tween Spin(Object& object);

    void OnInitialize() override;
    void OnHit(CharacterView& view, CharacterModel& model) override;
    void OnExit(CharacterView& view, CharacterModel& model) override;

private:
    friend struct ItemBlueprint;

    Task ShowWhenVideoIsReady();
    Task Vanish();

    /// Turns about its y axis until a video is ready, and then gives way to the video icon.
    Ref<Object> _loadingImageRoot;
    Ref<Object> _rewardIconRoot;
    /// Bobs up by 0.2.
    Ref<Object> _popRoot;
    /// Sinks by 0.2.
    Ref<Object> _button;

    float _defaultButtonPositionY = 0;
    Tween _buttonMove;
    bool _isGotItem = false;
    bool _isPressedButton = false;
};

/// The root of "Item/SpeedUpItem".
class SpeedUpItem final : public ButtonItem {
public:
    brisquel::ItemType ItemType() const override { return ItemType::SpeedUp; }

private:
    friend struct ItemBlueprint;

    void OnInitialize() override;

    /// Turns about its y axis.
    Ref<Object> _symbolRoot;
};

}  // namespace brisquel
