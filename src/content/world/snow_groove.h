#pragma once

#include "engine/render/ribbon.h"

namespace brisquel {

/// The hollow that a rolling snowball leaves, for a `Ribbon` whose object runs along the ground.
RibbonDef SnowGroove();

}  // namespace brisquel
