#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "screens/outgame/rewards/figure_popup.h"

namespace brisquel {

class Texture;
class UiGroup;

/// One treasure box, which opens once.
class BoxCell : public Component {
public:
    static constexpr char WaitStateName[] = "BoxWait@Roop";
    static constexpr char OpenStateName[] = "BoxOpen";

    /// With 0 coins it holds the skin, if there is one. `onClick` runs after the content has been granted.
    void Init(int coin, std::function<void()> onClick, const SkinDTO* skin);
    void SetSkinTexture(std::shared_ptr<const Texture> texture);
    void SetInteractable(bool isInteractable);
    bool IsClosed() const { return GetObject().IsActiveSelf() && !_isClick; }

private:
    friend struct RewardPopupsBlueprint;

    Task PlayBoxWaitAnimation();

    Ref<BaseAnimator> _animator;
    Ref<Button> _btn;
    Ref<Text> _coin;
    Ref<Object> _skinItem;
    Ref<Object> _coinItem;
    Ref<RawImage> _skinImage;
    bool _isClick = false;
};

class KeyCell : public Component {
public:
    void ShowOnKey() { _onKey->SetActive(true); }
    void HideOnKey() { _onKey->SetActive(false); }

private:
    friend struct RewardPopupsBlueprint;

    Ref<Object> _onKey;
};

/// Nine boxes and three keys. Two videos bring three more keys each.
class SelectBoxPopup final : public FigurePopup {
public:
    static constexpr int KeysPerRound = 3;

    /// `skin`, which may be null, is hidden in one of the boxes.
    void Init(const SkinDTO* skin);
    /// Whoever opens the popup says what it does.
    Button& CloseBtn() const { return *_leaveBtn; }

private:
    friend struct RewardPopupsBlueprint;

    void GenerateSkin(const SkinDTO& skin);
    void FillBoxes(const std::vector<int>& coins, const SkinDTO* skin);
    void DecreaseKey();
    void ResetKey();
    void Refill();
    void SetAllBoxCellInteractable(bool isInteractable);
    void ShowButtons();
    bool HasClosedBox() const;

    std::vector<Ref<BoxCell>> _boxCells;
    std::vector<Ref<KeyCell>> _keyCells;
    Ref<Button> _retryKeyBtn;
    Ref<Button> _leaveBtn;
    /// Those two buttons, which come when the keys have run out.
    Ref<UiGroup> _btnGroup;
    /// The top prize when no skin is in play.
    Ref<Object> _coinImage;

    int _keyCount = KeysPerRound;
    int _retryCount = 0;
    Tween _btnGroupFade;
};

}  // namespace brisquel
