/*
 * Sorts the ranking rows, shows one cell for each and animates a row climbing past others. The
 * presenter gives the rows to the model, which sorts them once, and passes the sorted rows to the
 * view. Rows are matched to cells by address, not by content. For a move, the caller raises the
 * row's Cost first; the model then compares it with the old order, and the view plays the
 * animation and renumbers its cells.
 */
#include "screens/outgame/ranking/ranking_scroll.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"

namespace brisquel {
namespace {

constexpr float LiftScale = 1.2f;
constexpr float LiftSeconds = 0.3f;
constexpr float MoveSeconds = 1;

}  // namespace

RankingScrollModel::RankingScrollModel(RankingRows rows) : _rows(std::move(rows)) {
    std::ranges::stable_sort(_rows, std::greater(), &IRankingCellData::Cost);
}

// Looks only at the rows that stood above the target when the list was built. Equal stars do not
// count as overtaken: with 30, 20 and 12 above a target that rises from 10 to 20, the result is 1.
int RankingScrollModel::GetRankDifference(const IRankingCellData& target) const {
    const auto own = std::ranges::find(_rows, &target, &RankingRows::value_type::get);
    return static_cast<int>(
        std::count_if(_rows.begin(), own, [&](const auto& row) { return row->Cost < target.Cost; }));
}

void RankingScrollView::Initialize(const RankingRows& rows, int addRank) {
    _addRank = addRank;
    for (const auto& row : rows) CreateCell(row->Prefab, row);
    // The gap is made last and through CreateCell, so it is also in _cellArr: UpdateScroll sorts
    // it with the others and Discard destroys it.
    const auto gap = std::make_shared<RankingScrollRankMoveSupportCellData>(*_verticalLayoutGroup);
    _rankMoveSupportCell = static_cast<RankingScrollRankMoveSupportCell&>(CreateCell(_rankMoveSupportCellPrefab, gap));
}

RankingScrollCellBase& RankingScrollView::CreateCell(const Template& prefab, std::shared_ptr<IRankingCellData> data) {
    auto& cell = *Instantiate<RankingScrollCellBase>(prefab, {.parent = &_contentRoot->GetObject()});
    _cellArr.emplace_back(cell);
    // The cell is already in the array here, so the size counts it. With an _addRank of 20 the
    // first cell gets rank 21.
    cell.Initialize(std::move(data), _addRank + static_cast<int>(_cellArr.size()));
    return cell;
}

void RankingScrollView::Discard() {
    for (const auto& cell : std::exchange(_cellArr, {})) cell->GetObject().Destroy();
    _rankMoveSupportCell = nullptr;
    // In case a rank move was cut short.
    _scrollView->SetEnabled(true);
}

RankingScrollCellBase* RankingScrollView::GetRankingScrollCell(const IRankingCellData& data) const {
    const auto cell = std::ranges::find(_cellArr, &data, &RankingScrollCellBase::Data);
    return cell == _cellArr.end() ? nullptr : cell->Get();
}

void RankingScrollView::UpdateScroll() {
    // Stable, so a raised row stays behind those with equal stars, which agrees with the strict
    // comparison in GetRankDifference.
    std::ranges::stable_sort(_cellArr, std::greater(), [](const auto& cell) { return cell->Data()->Cost; });
    for (int rank = _addRank; const auto& cell : _cellArr) {
        cell->SetRank(++rank);
        cell->UpdateView();
    }
}

void RankingScrollView::RefreshScroll() {
    _verticalLayoutGroup->Force();
}

float RankingScrollView::ScrollViewHeight() const {
    return _scrollView->Rect().Height();
}

// Gives the content position at which content plus cell equals y. For a cell at -600 and a y of
// -400 it is 200, and 200 - 600 is -400 again.
float RankingScrollView::GetTargetCellHeight(const RankingScrollCellBase& cell, float y) {
    return y - cell.RectTransform().AnchoredPosition().y;
}

void RankingScrollView::SetScrollPosition(float y) {
    _contentRoot->SetAnchoredPosition({0, y});
}

// The cell is lifted out of the list, the list slides beneath it until the gap is level with it,
// and the cell then drops into the gap's place. The list may be discarded during any wait, so the
// references are tested again afterwards.
Task RankingScrollView::PlayRankMove(Ref<RankingScrollCellBase> cell, int movedSiblingIndex, int nextRank) {
    const Ref<RankingScrollRankMoveSupportCell> gap = _rankMoveSupportCell;
    // Dragging would disturb the slide. An early return leaves the scroll disabled until Discard
    // enables it again.
    _scrollView->SetEnabled(false);
    gap->GetObject().SetSiblingIndex(movedSiblingIndex);
    const Vec3 scale = cell->GetObject().LocalScale();
    co_await Tweens::Scale(cell->GetObject(), scale * LiftScale, LiftSeconds);
    if (!cell) co_return;

    UpdateScroll();
    // Under this parent the cell no longer travels with the content, so the list can move while
    // the cell stays where it is.
    cell->GetObject().SetParent(_rankMoveContentRoot.Get());
    // Not awaited: the counting takes MoveSeconds, just like the slide below, so both end
    // together.
    CountUp(*cell, nextRank);
    const float gapUnderCell = GetTargetCellHeight(*gap, cell->RectTransform().AnchoredPosition().y);
    co_await Tweens::AnchoredMoveY(*_contentRoot, gapUnderCell, MoveSeconds);
    if (gap) co_await gap->PlayOpenSpace();
    if (cell) co_await Tweens::Scale(cell->GetObject(), scale, LiftSeconds);
    if (!cell) co_return;

    cell->GetObject().SetParent(&_contentRoot->GetObject());
    // The index is read after the cell has rejoined the list, and the gap is hidden only then, so
    // that the cell takes over the gap's place.
    cell->GetObject().SetSiblingIndex(gap->GetObject().SiblingIndex());
    gap->Hide();
    RefreshScroll();
    _scrollView->SetEnabled(true);
}

void RankingScrollView::CountUp(RankingScrollCellBase& cell, int nextRank) {
    Tweens::Count(cell, cell.Cost(), cell.Data()->Cost, MoveSeconds, [&cell](int cost) { cell.SetCost(cost); });
    Tweens::Count(cell, cell.Rank(), nextRank, MoveSeconds, [&cell](int rank) {
        // nextRank is one less than the final rank, so the count ends on the right number only
        // with this 1 added.
        cell.SetRank(rank + 1);
        cell.OnRankMove();
    });
}

void RankingScrollPresenter::Initialize(RankingRows rows, int rankOffset) {
    // The view must be given the model's rows, since the argument has been moved from and was not
    // yet sorted.
    _model = RankingScrollModel(std::move(rows));
    _view->Initialize(_model.CellDataArr(), rankOffset);
}

void RankingScrollPresenter::Discard() {
    _view->Discard();
    _model.Discard();
}

void RankingScrollPresenter::UpdateCallView(const IRankingCellData& data) {
    if (RankingScrollCellBase* cell = _view->GetRankingScrollCell(data)) cell->UpdateView();
}

Task RankingScrollPresenter::OnRankUpCell(std::shared_ptr<IRankingCellData> target) {
    RankingScrollCellBase* cell = _view->GetRankingScrollCell(*target);
    if (!cell) co_return;
    // Must come before PlayRankMove, which renumbers the cells. A cell at sibling index 9 with
    // rank 30 that gains 4 puts the gap at index 5 and passes 25, so it ends with rank 26.
    const int gained = _model.GetRankDifference(*target);
    co_await _view->PlayRankMove(cell, cell->GetObject().SiblingIndex() - gained, cell->Rank() - gained - 1);
}

void RankingScrollPresenter::SetScrollPosition(const IRankingCellData& target) {
    const RankingScrollCellBase* cell = _view->GetRankingScrollCell(target);
    if (!cell) return;
    // Lays the cells out now, because the next line reads the cell's position.
    _view->RefreshScroll();
    // Half the height below the top is the middle: in a view 800 high the cell is brought to -400.
    _view->SetScrollPosition(RankingScrollView::GetTargetCellHeight(*cell, -_view->ScrollViewHeight() / 2));
}

Task RankingScrollPresenter::SetScrollPositionAsync(std::shared_ptr<IRankingCellData> target) {
    co_await WaitFrames(2);
    // The list may have been rebuilt during the wait. The shared pointer keeps the old row alive,
    // no cell is found for it, and nothing scrolls.
    SetScrollPosition(*target);
}

}  // namespace brisquel
