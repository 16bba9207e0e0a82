#pragma once

#include "engine/core/color.h"
#include "screens/outgame/skin/skin_cell.h"

namespace brisquel {

class SkinScrollView;
class Text;

class SkinTabButton : public Component {
public:
    void Init(std::function<void()> onClick, Color mainColor, Color textColor);

private:
    friend struct SkinSceneBlueprint;

    Ref<Graphic> _mainColor;
    Ref<Button> _btn;
    Ref<Text> _text;
};

/// Fills the wardrobe's screen. Wherever it takes a skin, that may be null.
class SkinView : public Component {
public:
    void Init(const SkinDTO* skin, SkinAction changeSkinAction);
    /// Redraws the pages, and turns to the one with that skin.
    void UpdateNormalSkinView(const SkinDTO* skin);
    /// Shows the two ways to the next skin, while there is one.
    void ShowGachaBtn();

    Ref<Button> UnlockSkinBtn;
    Ref<Button> PurchaseSkinBtn;
    Ref<Button> BackBtn;
    Ref<Text> CoinText;

private:
    friend struct SkinSceneBlueprint;

    Ref<SkinScrollView> _scrollView;
    Ref<SkinTabButton> _normalTabBtn;
    SkinAction _changeSkinAction;
};

}  // namespace brisquel
