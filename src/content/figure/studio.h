#pragma once

namespace brisquel {

class Camera;
class Object;

struct Studio {
    /// A figure under it has its back to the camera, at a slight angle.
    Object& figureRoot;
    /// Switched off: without a target it would take over the screen.
    Camera& camera;
};

/// A place to film one figure, head to foot, against nothing. Under a part of the interface it is far out of sight of
/// the world's cameras.
Studio AddStudio(Object& parent);

}  // namespace brisquel
