/*
 * Builds what a scene needs around its course. BuildRace makes the cameras first, then one object
 * that carries the race's managers, and wires the stage root, the backdrop and the stick into
 * their fields; BuildShowcase does a smaller version for home and hands back the two roots its
 * caller needs. Virtual cameras compete by priority, and switching a camera's object on or off
 * puts it in or out of the running. The waiting camera comes last because it subscribes to the
 * state of the InGameManager.
 */
#include "content/racer/race_rig.h"

#include "content/course/backdrop_blueprint.h"
#include "content/kit/ui_controls.h"
#include "course/backdrop.h"
#include "course/camera_manager.h"
#include "course/character_manager.h"
#include "course/home_character_manager.h"
#include "course/home_stage_manager.h"
#include "course/in_game_manager.h"
#include "course/in_game_tag_name.h"
#include "course/in_game_utility.h"
#include "course/nav_mesh_manager.h"
#include "course/stage_manager.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/virtual_stick.h"

namespace brisquel {
namespace {

/// A later one shows over an earlier one.
enum CameraPriority { Overview, Playing, Waiting, Portal, Ending };

// The camera starts inactive, so whoever wants its view has to activate its object.
VirtualCamera& AddVirtualCamera(Object& parent, std::string name, CameraPriority priority, float blendSeconds) {
    Object& object = parent.AddChild(std::move(name));
    object.SetActive(false);
    auto& camera = object.Add<VirtualCamera>();
    camera.priority = priority;
    camera.blendSeconds = blendSeconds;
    return camera;
}

/// Looks up the course from behind the player, until the race is on. It takes the player as its target together
/// with the playing camera, so that it frames the player in whichever lane the stage puts it.
VirtualCamera& AddWaitingCam(Object& scene, const InGameManager& race) {
    VirtualCamera& camera = AddVirtualCamera(scene, "WaitingCam", Waiting, 0.5f);
    camera.followOffset = {0, 4.2f, -9};
    camera.aimOffset = {0, 1.9f, 0};
    Object& object = camera.GetObject();
    // The position has to be set first, as LookAt aims from where the object stands. This is the
    // view of a player at the origin: 2.3 down over 9 forward, about 14 degrees below level.
    object.SetPosition(camera.followOffset);
    object.LookAt(camera.aimOffset);
    // Active in Ready only: there it outranks the playing camera, and on leaving Ready it drops
    // out and uncovers it.
    race.CurrentInGameState().Subscribe(
        object, [&object](InGameState state) { object.SetActive(state == InGameState::Ready); });
    return camera;
}

/// The root of a course, with the means to bake its navigation mesh.
Object& AddStageRoot(Object& scene, Object& managers) {
    Object& root = scene.AddChild("Stage");
    // The surface sits on the stage root, but the manager that works with it goes on the managers'
    // object, so that object has to exist before this call.
    managers.Add<NavMeshManager>(root.Add<NavMeshSurface>(InGameTagName::Field));
    return root;
}

}  // namespace

InGameManager& RaceRigBlueprint::BuildRace(Object& scene, const RaceRigDef& def) {
    CameraManager& cameras = AddCameras(scene, def);
    Object& managers = scene.AddChild("RaceManagers");
    managers.Add<CharacterManager>();
    auto& stage = managers.Add<StageManager>();
    stage._stageRoot = AddStageRoot(scene, managers);
    stage._snowRoot = scene.AddChild("Snowfall");
    stage._backdrop = BackdropBlueprint::Build(scene);
    auto& race = managers.Add<InGameManager>();
    race._joyStick = Ui::Stick(Ui::NewCanvas(scene, "StickCanvas", Ui::Order::Stick));
    if (def.waitsBehindStartLine) cameras._waitingCam = AddWaitingCam(scene, race);
    return race;
}

CameraManager& RaceRigBlueprint::AddCameras(Object& scene, const RaceRigDef& def) {
    Object& root = scene.AddChild("Cameras");
    Object& main = root.AddChild("MainCamera");
    main.Add<Camera>().meshRange = 110;
    main.Add<CameraRig>();

    Object& overview = AddVirtualCamera(root, "OverviewCam", Overview, 0).GetObject();
    overview.SetPosition({-7, 19, -22});
    overview.LookAt({0, 0, -2.5f});
    // Exactly one of the overview and the playing camera starts active. The overview has the
    // lowest priority, so activating the playing camera is enough to cover it.
    overview.SetActive(def.opensWithOverview);

    auto& cameras = root.Add<CameraManager>();
    cameras._playingCam = AddVirtualCamera(root, "PlayingCam", Playing, 1);
    cameras._playingCam->GetObject().SetActive(!def.opensWithOverview);
    cameras._portalCam = AddVirtualCamera(root, "PortalCam", Portal, 0.5f);
    // The goal camera and both finale cameras share one priority, so the ranking does not choose
    // between them; whoever activates one should not leave another of them on.
    cameras._goalCam = AddVirtualCamera(root, "GoalCam", Ending, 0.9f);
    cameras._normalGoalGimmickCam = AddVirtualCamera(root, "NormalFinaleCam", Ending, 1);
    cameras._breakGardenGoalGimmickCam = AddVirtualCamera(root, "GardenFinaleCam", Ending, 1);
    cameras._breakGardenGoalGimmickCam->followOffset = {4.5f, 7, -14};
    cameras._breakGardenGoalGimmickCam->GetObject().SetEulerAngles({19, -14, 0});
    return cameras;
}

Showcase RaceRigBlueprint::BuildShowcase(Object& scene) {
    Object& managers = scene.AddChild("ShowcaseManagers");
    auto& stage = managers.Add<HomeStageManager>();
    stage._stageRoot = AddStageRoot(scene, managers);
    stage._backdrop = BackdropBlueprint::Build(scene);
    Object& racers = scene.AddChild("Racers");
    managers.Add<HomeCharacterManager>()._charaRoot = racers;
    return {*stage._stageRoot, racers};
}

void RaceRigBlueprint::RegisterTemplates() {
    Templates::Register("Utility/FullScreenButton", [](Object& root) {
        Object& canvas = Ui::NewCanvas(root, "Canvas", Ui::Order::Cover);
        root.Add<FullScreenButton>()._button = Ui::Node(canvas, "FullScreenButton").Add<Button>();
    });
}

}  // namespace brisquel
