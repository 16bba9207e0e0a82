#pragma once

namespace brisquel {

/// Draws what the cameras see: first those with a target, then the main one into the play area. Needs a `Window`.
/// It starts the frame's `gl::Stats`, and leaves the screen bound, its viewport on the play area, and depth test,
/// culling and blending off.
/// When something is going to cover the whole play area, the main camera is spared.
void DrawWorld(bool isCovered = false);

}  // namespace brisquel
