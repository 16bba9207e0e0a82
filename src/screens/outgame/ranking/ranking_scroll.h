#pragma once

#include <memory>
#include <vector>

#include "screens/outgame/ranking/ranking_cells.h"

namespace brisquel {

class ScrollView;

using RankingRows = std::vector<std::shared_ptr<IRankingCellData>>;

/// The rows in the order they had when the list was built: most stars first, and equals in the order given.
class RankingScrollModel {
public:
    explicit RankingScrollModel(RankingRows rows = {});

    void Discard() { _rows.clear(); }

    const RankingRows& CellDataArr() const { return _rows; }
    /// How many rows `target` overtakes with the stars that it has now.
    int GetRankDifference(const IRankingCellData& target) const;

private:
    RankingRows _rows;
};

/// The cells of the ranking list, and the animation by which one of them moves up.
class RankingScrollView : public Component {
public:
    /// The first row gets the rank `addRank` + 1.
    void Initialize(const RankingRows& rows, int addRank);
    void Discard();

    /// Null when no cell shows that very row.
    RankingScrollCellBase* GetRankingScrollCell(const IRankingCellData& data) const;
    /// Renumbers the cells by their data, without moving any on the screen.
    void UpdateScroll();
    void RefreshScroll();
    float ScrollViewHeight() const;
    /// The scroll position that puts `cell` at the height `y` of the view.
    static float GetTargetCellHeight(const RankingScrollCellBase& cell, float y);
    void SetScrollPosition(float y);
    /// `nextRank` is one less than the rank that the cell ends with.
    Task PlayRankMove(Ref<RankingScrollCellBase> cell, int movedSiblingIndex, int nextRank);

private:
    friend struct RankingBlueprint;

    RankingScrollCellBase& CreateCell(const Template& prefab, std::shared_ptr<IRankingCellData> data);
    static void CountUp(RankingScrollCellBase& cell, int nextRank);

    Ref<ScrollView> _scrollView;
    Ref<UiRect> _contentRoot;
    /// Holds the moving row above the list.
    Ref<Object> _rankMoveContentRoot;
    Ref<Layout> _verticalLayoutGroup;
    Template _rankMoveSupportCellPrefab;
    std::vector<Ref<RankingScrollCellBase>> _cellArr;
    Ref<RankingScrollRankMoveSupportCell> _rankMoveSupportCell;
    int _addRank = 0;
};

/// The league table. A row handed to it must be one of those that it was last initialised with.
class RankingScrollPresenter : public Component {
public:
    void Initialize(RankingRows rows, int rankOffset);
    void Discard();

    void UpdateCallView(const IRankingCellData& data);
    /// Moves a row whose stars the caller has just raised. The list must be rebuilt before the next move.
    Task OnRankUpCell(std::shared_ptr<IRankingCellData> target);
    /// Centres the row.
    void SetScrollPosition(const IRankingCellData& target);
    /// The same two frames later, when a popup that has just opened has been laid out.
    Task SetScrollPositionAsync(std::shared_ptr<IRankingCellData> target);

private:
    friend struct RankingBlueprint;

    Ref<RankingScrollView> _view;
    RankingScrollModel _model;
};

}  // namespace brisquel
