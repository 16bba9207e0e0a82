#pragma once

#include <optional>

#include "framework/kd_singleton_component.h"

namespace brisquel {

class VirtualCamera;

/// Points the virtual cameras of a race scene at racers and finales. A goal or finale camera stays on once it is on.
class CameraManager : public KDSingletonComponent<CameraManager> {
public:
    /// Also the target of the view before the race, where the scene has one.
    void SetPlayingCam(Object& target);
    /// The playing camera follows the ball that the player balances on, without turning.
    void SetCircusCam(Object& target);
    void ActivatePlayingCam();
    Object& GetPlayingCamTransform() const;

    void SetGoalCam(Object& target);
    void SetNormalGoalGimmickCam(Object& target);
    /// Null leaves the camera where it is.
    void SetBreakGardenGoalGimmickCam(Ref<Object> target);

    void SetupPortalCamera(Vec3 position, Quat rotation);
    void ShowPortalCamera();
    void HidePortalCamera();

private:
    friend struct RaceRigBlueprint;

    void ReadPlayingOffsets();

    /// Each on an object of its own, which is switched on to show it.
    Ref<VirtualCamera> _playingCam;
    Ref<VirtualCamera> _goalCam;
    Ref<VirtualCamera> _normalGoalGimmickCam;
    Ref<VirtualCamera> _portalCam;
    Ref<VirtualCamera> _breakGardenGoalGimmickCam;
    /// Shows the player before the race; null in a scene that opens otherwise. Its offsets are its own.
    Ref<VirtualCamera> _waitingCam;

    bool _hasReadOffsets = false;
};

}  // namespace brisquel
