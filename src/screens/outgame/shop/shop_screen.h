#pragma once

#include "screens/outgame/shell/base_screen.h"

namespace brisquel {

class Button;
class CoinPurchaseListPanel;
class HighlightMask;
class ScrollView;
class Shine;
class ShopGetPackPanel;

/// The banner that leads to the special offer. Every player owns that, so the shop keeps it hidden.
class SpecialOfferPanel : public Component {
public:
    void Init();
    void SetOfferInteractable(bool isInteractable);
    void SetShinyEffect(bool isOn);

private:
    friend struct ShopTabBlueprint;

    Ref<Button> _offerBtn;
    Ref<Shine> _shinyEffect;
};

/// The Shop tab: the day's coin offers, and the card pack if it is sold here.
class ShopScreenView final : public BaseScreenView {
public:
    void Init();
    void Refresh() override;

private:
    friend struct ShopTabBlueprint;

    void SetTutorialLook(bool isTutorial);
    void StartTutorial();

    Ref<Button> _noAdsBtn;
    Ref<ScrollView> _scrollRect;
    Ref<SpecialOfferPanel> _specialOfferPanel;
    Ref<ShopGetPackPanel> _getPackPanel;
    Ref<CoinPurchaseListPanel> _coinPurchaseListPanel;
    Ref<HighlightMask> _guideMask;
    Subscription _tutorialTap;
};

/// Renews the offers whenever it redraws on a new day.
class ShopScreenPresenter final : public BaseScreenPresenter {
public:
    void Init() override;
    void Refresh() override;

private:
    void OnPause(bool isPaused) override;

    /// Null until `Init`.
    Ref<ShopScreenView> _view;
};

}  // namespace brisquel
