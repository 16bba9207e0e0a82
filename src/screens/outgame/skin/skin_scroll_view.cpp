/*
 * Shows the wardrobe's pages side by side, with a dot for each. UpdateData builds both anew and
 * SelectCell turns to a page; after that, the scroller's position moves the pages and its page
 * number colours the dots. _pages and _pageList run in the same order, so one index serves both.
 */
#include "screens/outgame/skin/skin_scroll_view.h"

#include "engine/ui/graphic.h"
#include "engine/ui/paged_scroll_view.h"

namespace brisquel {
namespace {

constexpr Color SelectedDot{1, 1, 1, 1};
constexpr Color OtherDot{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void SkinList::UpdateContent(const SkinData& data) {
    for (std::size_t slot = 0; slot < _skinCells.size(); ++slot) {
        // A short page leaves its last cells switched off: with six cells and two skins, slots 0
        // and 1 are filled and 2 to 5 are hidden.
        const bool isFilled = slot < data.SkinList.size();
        _skinCells[slot]->GetObject().SetActive(isFilled);
        if (isFilled) _skinCells[slot]->Init(*data.SkinList[slot], data.OnClick);
    }
}

void SkinList::UpdatePosition(float position) {
    UiRect& rect = UiRect::Of(GetObject());
    rect.SetAnchoredPosition({position * rect.Width(), 0});
    GetObject().SetActive(std::abs(position) < 1);
}

void SkinScrollView::Start() {
    _scroller->Position().OnChange(*this, [this](float) { PlacePages(); });
    _scroller->Page().OnChange(*this, [this](int page) { UpdateSelection(page); });
}

void SkinScrollView::UpdateData(const std::vector<SkinData>& pages) {
    _scroller->GetObject().DestroyChildren();
    _pageGroup->DestroyChildren();
    _pages.clear();
    _pageList.clear();
    for (const SkinData& data : pages) {
        _pages.emplace_back(Instantiate<SkinList>(_cellPrefab, {.parent = &_scroller->GetObject()}));
        _pages.back()->UpdateContent(data);
        _pageList.emplace_back(Instantiate<Graphic>(_skinIndex, {.parent = _pageGroup.Get()}));
    }
    _scroller->SetPageCount(static_cast<int>(pages.size()));
    PlacePages();
}

void SkinScrollView::SelectCell(int page) {
    _scroller->JumpTo(page);
    // Both updates are made directly, because a scroller that was already on this page may report
    // no change, and newly made dots would keep the template's colour.
    PlacePages();
    UpdateSelection(page);
}

void SkinScrollView::UpdateSelection(int page) {
    for (int index = 0; index < std::ssize(_pageList); ++index)
        _pageList[index]->SetColor(index == page ? SelectedDot : OtherDot);
}

void SkinScrollView::PlacePages() {
    // With the scroller at 1.25, page 2 lies at 0.75 and is partly in view, while page 0 lies at
    // -1.25 and is switched off.
    for (int index = 0; index < std::ssize(_pages); ++index)
        _pages[index]->UpdatePosition(static_cast<float>(index) - _scroller->Position().Value());
}

}  // namespace brisquel
