#pragma once

#include <vector>

#include "engine/core/subject.h"
#include "engine/scene/template.h"

namespace brisquel {

class Image;
class UiRect;

/// One sector of the roulette.
struct ArrowRateValue {
    /// Its width, in percent of the half circle.
    float _rate = 0;
    int _magnifyRate = 1;
    Ref<Object> _cell;
    /// The highlight.
    Ref<Image> _cellOn;
};

/// The clear panel's half circle of at most five multipliers, with an arrow that swings over them until it is stopped.
class BonusRoulette : public Component {
public:
    /// Lays out the sectors from the left. The arrow swings from then on, whenever the roulette is shown.
    void SetUpRoulette();
    /// Stops the arrow for good, and returns the multiplier under it.
    int DetermineBonusRate();
    /// Tells the multiplier of each sector that the arrow enters.
    Subject<int>& RateChanged() { return _rateChanged; }

private:
    friend struct ResultPanelsBlueprint;

    void Update() override;
    /// Returns the cell's radius.
    float AddCell(std::size_t index, float endPercent);
    void AddLabel(const ArrowRateValue& sector, float middlePercent, float cellRadius);
    void UpdateBonusRate();
    void UpdateArrowIcon();
    /// From 0 at the left end to 180 at the right.
    float ArrowDegrees() const;
    std::size_t SectorAt(float percent) const;

    /// An image that fills the half circle from its left end, with a like child named "On".
    Template _rateCellObj;
    Template _textMagnificationObj;
    Ref<Object> _cellParentTrn;
    Ref<UiRect> _bonusRouletteParentTrn;
    Ref<Object> _arrowTrn;
    std::vector<ArrowRateValue> _magnifyRateList;

    Subject<int> _rateChanged;
    std::size_t _bonusRateIndex = 0;
    bool _activeArrowMove = false;
    /// The phase of the swing, in degrees.
    float _arrowRate = 90;
};

}  // namespace brisquel
