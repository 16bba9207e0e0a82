#pragma once

#include "engine/scene/object.h"

namespace brisquel {

/// Turns a waiting symbol clockwise by a twelfth at each tick, until the routine is cancelled or `owner` ends.
inline Routine RunSpinner(Owner& owner, Object& symbol, float tickSeconds) {
    constexpr float TickDegrees = -30;
    return owner.Every(tickSeconds, [symbol = Ref(symbol)] { symbol->Rotate({0, 0, TickDegrees}); });
}

}  // namespace brisquel
