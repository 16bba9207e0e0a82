#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace brisquel {

/// Has a button dip twice, rest, and do it again without end.
Tween PlayButtonPulse(Object& button);

}  // namespace brisquel
