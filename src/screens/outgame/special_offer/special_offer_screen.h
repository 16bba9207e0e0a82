#pragma once

#include "engine/scene/component.h"

namespace brisquel {

class Button;
class NavMeshSurface;
class PreviewCharacterPresenter;
class Text;

/// What the special offer holds and costs, under a demo that plays by itself.
class SpecialOfferView : public Component {
public:
    void Init();
    Button& CloseBtn() const { return *_closeBtn; }

private:
    friend struct SpecialOfferBlueprint;

    void SetupPreview();
    void SetupCell();

    Ref<Button> _closeBtn;
    Ref<Text> _priceText;
    Ref<PreviewCharacterPresenter> _characterPresenter;
    Ref<NavMeshSurface> _navMeshSurface;
    Ref<Text> _jetpackCellText;
    Ref<Text> _cardCellText;
    Ref<Text> _adCellText;
};

/// Runs the scene "SpecialOffer", which closes back to "Home".
class SpecialOfferPresenter : public Component {
private:
    friend struct SpecialOfferBlueprint;

    void Awake() override;
    void SetEvents();

    Ref<SpecialOfferView> _view;
};

}  // namespace brisquel
