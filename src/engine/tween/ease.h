#pragma once

namespace brisquel {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InQuart,
    OutQuart,
    InBack,
    OutBack,
    OutElastic
};

/// The eased value of a progress from 0 to 1. Exactly 0 and 1 at the ends; back and elastic overshoot in between.
float Eased(Ease ease, float progress);

}  // namespace brisquel
