/*
 * Builds a row of avatar cells and keeps one of them marked. A tap goes from the cell's button to
 * the scroll, which unmarks the previous cell and remembers the new one; the cell then colours its
 * own frame.
 */
#include "screens/outgame/ranking/profile_editor.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/outgame/common/hybrid_display.h"

namespace brisquel {

void RankingEditProfileCell::Initialize(std::function<void(RankingEditProfileCell&)> onClickButton, int avatarNumber) {
    _onClickButton = std::move(onClickButton);
    _button->Clicked().Subscribe(*this, [this] { OnClickButton(); });
    _thumbnail->SetSprite(Sprite::Find(HybridDisplay::AvatarPicture(avatarNumber)));
    _thumbnailId = avatarNumber;
    OnReset();
}

void RankingEditProfileCell::OnReset() {
    _frame->SetColor(_defaultFrameColor);
}

void RankingEditProfileCell::OnClickButton() {
    // The callback must run before the colouring. When the marked cell is tapped again, the scroll
    // resets that same cell, and the colour set afterwards restores its mark.
    _onClickButton(*this);
    _frame->SetColor(_selectFrameColor);
}

void RankingEditProfileScroll::CreateCell(int count) {
    _contentRoot->DestroyChildren();
    for (int number = 1; number <= count; ++number) {
        Instantiate<RankingEditProfileCell>(_cellPrefab, {.parent = _contentRoot.Get()})
            ->Initialize([this](RankingEditProfileCell& cell) { OnClickThumbnailButton(cell); }, number);
    }
}

void RankingEditProfileScroll::OnClickThumbnailButton(RankingEditProfileCell& cell) {
    if (_selectCell) _selectCell->OnReset();
    _selectCell = cell;
}

}  // namespace brisquel
