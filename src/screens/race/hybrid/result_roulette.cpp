/*
 * Sets up a row of multipliers from tuning parameters and reads off the one under a moving arrow.
 * SetUpRoulette must come before Stop, because until then each rate is 0.
 */
#include "screens/race/hybrid/result_roulette.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/service.h"
#include "services/parameter_service.h"

namespace brisquel {

void ResultRoulette::SetUpRoulette() {
    const HybridParameterService& tuning = *Service::HybridParam();
    const float outer = tuning.GetParam("roulette_rate_1");
    const float inner = tuning.GetParam("roulette_rate_2");
    _rouletteRateList = {outer, inner, tuning.GetParam("roulette_rate_3"), inner, outer};
    for (std::size_t index = 0; index < SegmentCount; ++index)
        _rateTextList[index]->SetText(fmt::format("x{}", _rouletteRateList[index]));
    _arrowTween =
        Tweens::AnchoredMoveX(*_arrowTrn, -_arrowTrn->AnchoredPosition().x, tuning.GetParam("roulette_arrow_move_time"))
            .SetEase(Ease::Linear)
            .SetLoops(LoopForever, LoopType::Yoyo);
}

float ResultRoulette::GetRateByPosX(float posX) const {
    // The count of borders at or below posX is the segment's index. At 0 two borders lie below,
    // giving the middle segment 2; exactly 48 already belongs to segment 3, and anything from 145
    // up to 4.
    return _rouletteRateList[std::ranges::upper_bound(Borders, posX) - Borders.begin()];
}

float ResultRoulette::Stop() {
    _arrowTween.Kill();
    return GetRateByPosX(_arrowTrn->AnchoredPosition().x);
}

}  // namespace brisquel
