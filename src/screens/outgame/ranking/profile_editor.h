#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/template.h"

namespace brisquel {

class Button;
class Graphic;
class Image;

/// One avatar to choose.
class RankingEditProfileCell : public Component {
public:
    void Initialize(std::function<void(RankingEditProfileCell&)> onClickButton, int avatarNumber);
    void OnReset();
    int ThumbnailId() const { return _thumbnailId; }

private:
    friend struct RankingBlueprint;

    void OnClickButton();

    Ref<Button> _button;
    Ref<Image> _thumbnail;
    Ref<Graphic> _frame;
    Color _defaultFrameColor;
    Color _selectFrameColor;
    std::function<void(RankingEditProfileCell&)> _onClickButton;
    int _thumbnailId = 0;
};

/// The avatars side by side, of which one at most is marked.
class RankingEditProfileScroll : public Component {
public:
    void Initialize(int count) { CreateCell(count); }
    /// Replaces the choices by the avatars from 1 to `count`.
    void CreateCell(int count);
    /// Null until one has been tapped.
    const RankingEditProfileCell* SelectCell() const { return _selectCell.Get(); }

private:
    friend struct RankingBlueprint;

    void OnClickThumbnailButton(RankingEditProfileCell& cell);

    Template _cellPrefab;
    Ref<Object> _contentRoot;
    Ref<RankingEditProfileCell> _selectCell;
};

}  // namespace brisquel
