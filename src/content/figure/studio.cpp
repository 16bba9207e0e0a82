/*
 * Sets up a small scene for viewing one figure: an empty root to build it under and a camera 5.6
 * away. The camera starts disabled and clears to transparent, so its picture can be laid over
 * other things.
 */
#include "content/figure/studio.h"

#include "content/kit/palette.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace brisquel {

Studio AddStudio(Object& parent) {
    Object& studio = parent.AddChild("Studio");
    Object& figureRoot = studio.AddChild("Figure");
    figureRoot.SetLocalEulerAngles({0, 15, 0});
    Object& eye = studio.AddChild("Camera", {0, 1.7f, -5.6f});
    eye.SetLocalEulerAngles({5, 0, 0});
    Camera& camera = eye.Add<Camera>();
    camera.SetEnabled(false);
    camera.fieldOfView = 30;
    camera.farPlane = camera.shadowRange = 12;
    camera.background = Palette::White.WithAlpha(0);
    return {figureRoot, camera};
}

}  // namespace brisquel
