/*
 * Maps progress onto an easing curve, clamping it to 0 to 1 first. Most out and in-out curves are
 * derived from their in curve by helpers that call back into `Eased`.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace brisquel {
namespace {

float Mirrored(Ease in, float t) {
    // For `InQuad` at 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - Eased(in, 1 - t);
}

float BothEnds(Ease in, float t) {
    // For `InQuad`, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives (1 + 0.75) / 2 = 0.875.
    return t < 0.5f ? Eased(in, 2 * t) / 2 : (1 + Mirrored(in, 2 * t - 1)) / 2;
}

}  // namespace

float Eased(Ease ease, float progress) {
    constexpr float BackOvershoot = 1.70158f;
    constexpr float ElasticPeriod = 0.3f;
    const float t = Clamp01(progress);
    // Makes the ends exact; the elastic formula alone would give about 1.0005 at 1.
    if (t == 0 || t == 1) return t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return Mirrored(Ease::InSine, t);
        case Ease::InOutSine: return BothEnds(Ease::InSine, t);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return Mirrored(Ease::InQuad, t);
        case Ease::InOutQuad: return BothEnds(Ease::InQuad, t);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return Mirrored(Ease::InQuart, t);
        // Dips below zero before rising, to about -0.088 at 0.5, so callers must accept results
        // outside 0 to 1.
        case Ease::InBack: return t * t * (t + BackOvershoot * (t - 1));
        case Ease::OutBack: return Mirrored(Ease::InBack, t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(2 * Pi * t / ElasticPeriod);
    }
    return t;
}

}  // namespace brisquel
