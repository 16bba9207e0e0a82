/*
 * Draws the rows of the ranking list and the gap that opens for a moving row. `Initialize` stores
 * data, rank and cost in the base, then calls the cell's own `OnInitialize`. Later changes arrive
 * through `OnUpdateView` and `OnRankMove`, which draw what the cell holds at that moment.
 */
#include "screens/outgame/ranking/ranking_cells.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "screens/outgame/common/hybrid_display.h"

namespace brisquel {
namespace {

constexpr int GapCost = -9999;
constexpr float OpenSpaceSeconds = 0.5f;

}  // namespace

// The gap's data carries an empty prefab, and the layout that the cell needs while it opens.
RankingScrollRankMoveSupportCellData::RankingScrollRankMoveSupportCellData(Layout& layout)
    : IRankingCellData(GapCost, {}), VerticalLayoutGroup(layout) {}

void RankingScrollCellBase::Initialize(std::shared_ptr<IRankingCellData> data, int rank) {
    _data = std::move(data);
    _rank = rank;
    _cost = _data->Cost;
    // Comes last because the overrides read the data, rank and cost set above.
    OnInitialize();
}

UiRect& RankingScrollCellBase::RectTransform() const {
    return UiRect::Of(GetObject());
}

// Draws the cell's own copies, so `SetRank` and `SetCost` have to come before it at each step.
void RankingScrollRacerCell::OnRankMove() {
    _rankText->SetText(std::to_string(Rank()));
    _starCountText->SetText(std::to_string(Cost()));
}

void RankingScrollRacerCell::ShowProfile(const std::string& name, const std::string& picture) {
    _thumbnail->SetSprite(Sprite::Find(picture));
    _nameText->SetText(name);
}

void RankingScrollOpponentCell::OnInitialize() {
    OnRankMove();
    const auto* rival = dynamic_cast<const RankingScrollOpponentCellData*>(Data());
    if (!rival) return;
    ShowProfile(rival->Name, HybridDisplay::NpcPicture(rival->ThumbnailId));
    _countryIcon->SetSprite(Sprite::Find(HybridDisplay::Flag(rival->CountryId)));
}

// Redraws the rank alone; the rival's stars and profile stay as `OnInitialize` drew them.
void RankingScrollOpponentCell::OnUpdateView() {
    _rankText->SetText(std::to_string(Rank()));
}

void RankingScrollPlayerCell::OnInitialize() {
    OnRankMove();
    OnUpdateView();
}

void RankingScrollPlayerCell::OnUpdateView() {
    if (const auto* player = dynamic_cast<const RankingScrollPlayerCellData*>(Data())) {
        ShowProfile(player->Name, HybridDisplay::AvatarPicture(player->ThumbnailId));
    }
}

void RankingScrollRankMoveSupportCell::OnInitialize() {
    // The full size has to be kept before the height is set to 0, as `PlayOpenSpace` grows back to
    // it.
    _defaultSize = RectTransform().SizeDelta();
    RectTransform().SetHeight(0);
    if (const auto* gap = dynamic_cast<const RankingScrollRankMoveSupportCellData*>(Data()))
        _verticalLayoutGroup = gap->VerticalLayoutGroup;
}

Task RankingScrollRankMoveSupportCell::PlayOpenSpace() {
    // Each tween step forces the layout anew, so that the other rows make room while the gap grows
    // over half a second. `Initialize` must have supplied the layout by then.
    co_await Tweens::SizeDelta(RectTransform(), _defaultSize, OpenSpaceSeconds).OnUpdate(*this, [this] {
        _verticalLayoutGroup->Force();
    });
}

}  // namespace brisquel
