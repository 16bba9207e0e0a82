#pragma once

#include "engine/anim/clip.h"

namespace brisquel {

/// Every state that a figure's animator can play. It starts in "Idle".
const ClipSet& FigureClips();

}  // namespace brisquel
