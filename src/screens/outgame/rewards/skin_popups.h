#pragma once

#include "screens/outgame/rewards/figure_popup.h"

namespace brisquel {

/// Offers a skin for a video. Whoever opens it says what its two buttons do.
class SkinOfferPopup : public FigurePopup {
public:
    Button& GetBtn() const { return *_getBtn; }
    Button& CloseBtn() const { return *_declineBtn; }
    void HideButtons();
    /// Lets the player admire the prize for a moment.
    Task ShowAnimation(Action callBack);

protected:
    friend struct RewardPopupsBlueprint;

    Ref<Button> _getBtn;
    Ref<Button> _declineBtn;
    /// Of a figure that cheers when it is won; may be null.
    Ref<Animator> _figureAnimator;
};

/// The offer that follows a cleared race.
class NormalSkinPopup final : public SkinOfferPopup {
public:
    void Init(const SkinDTO& skin);
};

class ItemPopup final : public SkinOfferPopup {
public:
    void Init(const SkinDTO& skin);
};

/// Sells a special skin for its price in coins.
class SpecialSkinPopup final : public FigurePopup {
public:
    /// `onClick` hands the skin over once it is paid for.
    void Init(const SkinDTO& skin, std::function<void(const SkinDTO&)> onClick);

private:
    friend struct RewardPopupsBlueprint;

    void Buy(const SkinDTO& skin, const std::function<void(const SkinDTO&)>& onClick);

    Ref<Text> _coinText;
    Ref<Button> _getCoinBtn;
    /// May be null.
    Ref<BaseAnimator> _figure;
};

}  // namespace brisquel
