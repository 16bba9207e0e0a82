#pragma once

#include "engine/scene/object.h"

namespace brisquel {

/// One of a field's two portals, shown only where the stage has a short cut. It has no solid collider. The entry
/// portal has its `ShortCutItem` as a child, with a clear straight way from there to the doorway.
class ShortCutGimmick : public Component {
public:
    Vec3 DoorwayPointPosition() const { return _doorwayPoint->Position(); }
    Vec3 PortalPointPosition() const { return _portalPoint->Position(); }

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    /// Places the race's portal camera for a view of this portal.
    void SetCamera();
    void ShowCamera();
    void HideCamera();

private:
    friend struct ShortCutBlueprint;

    /// On the ground in front of the portal, and in its mouth.
    Ref<Object> _doorwayPoint;
    Ref<Object> _portalPoint;
    /// Where the camera stands, and how it is turned, to see the player come out.
    Ref<Object> _cameraPoint;
};

}  // namespace brisquel
