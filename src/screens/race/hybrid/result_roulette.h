#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brisquel {

class Text;
class UiRect;

/// The result screen's row of five multipliers, under an arrow that sweeps to and fro until it is stopped.
class ResultRoulette : public Component {
public:
    static constexpr std::size_t SegmentCount = 5;
    /// Between the segments, in the arrow's anchored x.
    static constexpr std::array<float, SegmentCount - 1> Borders{-145, -48, 48, 145};

    /// The arrow sweeps from where it stands to as far on the other side.
    void SetUpRoulette();
    float GetRateByPosX(float posX) const;
    /// Stops the arrow for good, and returns the multiplier under it.
    float Stop();

private:
    friend struct HybridResultBlueprint;

    Ref<UiRect> _arrowTrn;
    std::array<Ref<Text>, SegmentCount> _rateTextList;
    std::array<float, SegmentCount> _rouletteRateList{};
    Tween _arrowTween;
};

}  // namespace brisquel
