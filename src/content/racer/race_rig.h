#pragma once

namespace brisquel {

class CameraManager;
class InGameManager;
class Object;

struct RaceRigDef {
    /// Opens on a wide view of the course, which lasts until `CameraManager::ActivatePlayingCam`.
    bool opensWithOverview = false;
    /// Until the race starts, shows the player from close by with the course ahead.
    bool waitsBehindStartLine = false;
};

struct Showcase {
    Object& stageRoot;
    Object& charaRoot;
};

/// What every scene with a course has, before a presenter has the course built in it.
struct RaceRigBlueprint {
    /// The main camera with the race's virtual cameras, the backdrop, the stick and all the race's managers.
    static InGameManager& BuildRace(Object& scene, const RaceRigDef& def = {});
    /// The backdrop and the managers of the course behind the home screen; no camera.
    static Showcase BuildShowcase(Object& scene);
    /// "Utility/FullScreenButton".
    static void RegisterTemplates();

private:
    static CameraManager& AddCameras(Object& scene, const RaceRigDef& def);
};

}  // namespace brisquel
