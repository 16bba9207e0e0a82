#pragma once

#include "engine/render/screen.h"

namespace brisquel {

/// Draws what the cameras see: first those with a target, then the main one into the play area. Needs a `Window`.
/// It starts the frame's `gl::Stats`, and leaves the screen bound, its viewport on the play area, and depth test,
/// culling and blending off.
/// `hidden` is a part of the play area, from its bottom left, that is going to be painted over with opaque colour: the
/// world may be left out there, and the main camera is spared when that is all of the play area.
void DrawWorld(PixelRect hidden = {});

}  // namespace brisquel
