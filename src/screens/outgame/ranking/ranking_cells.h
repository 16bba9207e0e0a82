#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/template.h"

namespace brisquel {

class Image;
class Layout;
class Text;
class UiRect;

/// One row of the ranking list.
struct IRankingCellData {
    IRankingCellData(int cost, Template prefab) : Cost(cost), Prefab(std::move(prefab)) {}
    virtual ~IRankingCellData() = default;

    /// The sort value, a star count: higher comes first.
    int Cost;
    /// Its root carries a `RankingScrollCellBase`.
    Template Prefab;
};

struct RankingScrollPlayerCellData : IRankingCellData {
    RankingScrollPlayerCellData(int thumbnailId, std::string name, int starCount, Template prefab)
        : IRankingCellData(starCount, std::move(prefab)), ThumbnailId(thumbnailId), Name(std::move(name)) {}

    void UpdateData(int thumbnailId, std::string name) {
        ThumbnailId = thumbnailId;
        Name = std::move(name);
    }

    int ThumbnailId;
    std::string Name;
};

struct RankingScrollOpponentCellData : IRankingCellData {
    RankingScrollOpponentCellData(int thumbnailId, int countryId, std::string name, int starCount, Template prefab)
        : IRankingCellData(starCount, std::move(prefab)),
          ThumbnailId(thumbnailId),
          CountryId(countryId),
          Name(std::move(name)) {}

    int ThumbnailId;
    int CountryId;
    std::string Name;
};

/// The gap that a moving row drops into. It sorts below every real row.
struct RankingScrollRankMoveSupportCellData : IRankingCellData {
    explicit RankingScrollRankMoveSupportCellData(Layout& layout);

    Ref<Layout> VerticalLayoutGroup;
};

/// Shows one row, and shares the ownership of its data.
class RankingScrollCellBase : public Component {
public:
    void Initialize(std::shared_ptr<IRankingCellData> data, int rank);
    void Show() { _root->SetActive(true); }
    void Hide() { _root->SetActive(false); }

    const IRankingCellData* Data() const { return _data.get(); }
    UiRect& RectTransform() const;
    int Rank() const { return _rank; }
    void SetRank(int rank) { _rank = rank; }
    /// The star count shown, which lags behind the data's during a rank move.
    int Cost() const { return _cost; }
    void SetCost(int cost) { _cost = cost; }

    /// After a change of order or of the data.
    void UpdateView() { OnUpdateView(); }
    /// At each step of a rank move.
    virtual void OnRankMove() {}

protected:
    friend struct RankingBlueprint;

    virtual void OnInitialize() = 0;
    virtual void OnUpdateView() {}

private:
    Ref<Object> _root;
    std::shared_ptr<IRankingCellData> _data;
    int _rank = 0;
    int _cost = 0;
};

/// What the rows of the player and of the rivals have in common.
class RankingScrollRacerCell : public RankingScrollCellBase {
public:
    void OnRankMove() override;

protected:
    friend struct RankingBlueprint;

    void ShowProfile(const std::string& name, const std::string& picture);

    Ref<Text> _rankText;
    Ref<Image> _thumbnail;
    Ref<Text> _nameText;
    Ref<Text> _starCountText;
};

class RankingScrollOpponentCell final : public RankingScrollRacerCell {
private:
    friend struct RankingBlueprint;

    void OnInitialize() override;
    void OnUpdateView() override;

    Ref<Image> _countryIcon;
};

class RankingScrollPlayerCell final : public RankingScrollRacerCell {
private:
    void OnInitialize() override;
    /// Leaves the rank and the stars alone: the rank move counts them.
    void OnUpdateView() override;
};

/// The gap: without height until it opens.
class RankingScrollRankMoveSupportCell final : public RankingScrollCellBase {
public:
    Task PlayOpenSpace();

private:
    void OnInitialize() override;

    Vec2 _defaultSize;
    Ref<Layout> _verticalLayoutGroup;
};

}  // namespace brisquel
