#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace brisquel {

class Button;

/// The pulsing button that opens a card pack for a video. The Upgrade tab has one, unless the shop offers the pack.
class GetPackPanel : public Component {
public:
    void Init();
    /// Starts the pulse over.
    void Refresh() { _getPackBtnSeq.Restart(); }
    Button& GetPackBtn() const { return *_getPackBtn; }

protected:
    friend struct PackPanelBlueprint;

    virtual void OnTap();
    static void OpenPack();

private:
    void SetGetPackBtnAnim();

    Ref<Button> _getPackBtn;
    Tween _getPackBtnSeq;
};

/// The shop's, whose first pack is free in the tutorial.
class ShopGetPackPanel final : public GetPackPanel {
public:
    void SetAdIcon(bool isShown) { _adIcon->SetActive(isShown); }

private:
    friend struct PackPanelBlueprint;

    void OnTap() override;

    Ref<Object> _adIcon;
};

}  // namespace brisquel
