/*
 * Creates the objects of a race in a fixed order and joins them up. The initializer and the
 * interstitial blocker come first, then the grade, the track and the race itself with its camera
 * and cars. `RaceController` is the hub: it gets its configs, camera and cars in `AddRace`, but
 * the HUD and the result screen only afterwards. The hazards follow the HUD because they need the
 * view that it returns.
 */
#include "content/scenes/race/RaceScene.h"

#include "content/scenes/race/Hazards.h"
#include "content/scenes/race/RaceHud.h"
#include "content/scenes/race/RaceSwitch.h"
#include "content/scenes/race/ResultScreen.h"
#include "content/scenes/race/TrackAndScenery.h"
#include "content/templates/Feedback.h"
#include "content/templates/race/RaceCar.h"
#include "core/assets/AIConfig.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/config/Configs.h"
#include "race/camera/RaceCameraController.h"
#include "race/camera/RaceCameraView.h"
#include "race/driving/SteeringConfig.h"
#include "race/driving/SteeringController.h"
#include "race/flow/RaceConfig.h"
#include "race/flow/RaceController.h"
#include "services/adverts/InterstitialOnEnableBlocker.h"

namespace content {
namespace {

using namespace race;

/// Returns the camera's own object, at the end of the rig.
SceneObject& AddChaseCamera() {
    // Each pivot is a child of the one before, so follow, position, angle, distance and shake can
    // each change without touching the others' local values. The shake is innermost and so comes
    // on top of the rest.
    SceneObject& rig = SceneObject::Create("RaceCamera");
    const auto view = rig.Add<RaceCameraView>();
    view->followPivot = rig.AddChild("Follow");
    view->positionPivot = view->followPivot->AddChild("Position");
    view->anglePivot = view->positionPivot->AddChild("Angle");
    view->distancePivot = view->anglePivot->AddChild("Distance");
    view->shakePivot = view->distancePivot->AddChild("Shake");

    SceneObject& camera = view->shakePivot->AddChild("Camera");
    view->cameraCached = camera.Add<Camera>();
    camera.Add<AudioListener>();

    const auto controller = rig.Add<RaceCameraController>();
    controller->_config = Configs::Load<RaceCameraConfig>("RaceCameraConfig");
    controller->_cameraView = view;
    return camera;
}

Ref<RaceController> AddRace() {
    const auto race = SceneObject::Create("RaceController").Add<RaceController>();
    race->_config = Configs::Load<RaceConfig>("RaceConfig");
    race->_aiConfig = Configs::Load<core::AIConfig>("AIConfig");
    // The race gets the camera at the end of the chain, which carries the movement of all the
    // pivots, not the root of the rig.
    race->_cameraTransform = AddChaseCamera();
    race->_carPlayer = AddRaceCar("PlayerCar", DrivenBy::Player);
    // The names count from 1 but the list from 0, so "RivalCar1" is the first entry of `_carsNpc`.
    for (int number = 1; number <= kOpponentCount; ++number)
        race->_carsNpc.push_back(AddRaceCar(fmt::format("RivalCar{}", number), DrivenBy::Computer));
    return race;
}

/// No interstitial breaks into a race: one that falls due meanwhile waits for the board. It stands after the
/// initializer, which lifts the same block as it is created.
void AddInterstitialBlocker() {
    const auto blocker = SceneObject::Create("InterstitialBlocker").Add<services::InterstitialOnEnableBlocker>();
    blocker->blockageType = services::EInterstitialShowStatus::InitialBlock;
}

Ref<SteeringController> AddSteering() {
    const auto steering = SceneObject::Create("SteeringController").Add<SteeringController>();
    steering->_config = Configs::Load<SteeringConfig>("SteeringConfig");
    return steering;
}

}  // namespace

void BuildRaceScene() {
    AddRaceInitializer();
    AddInterstitialBlocker();
    AddRaceGradeSwitch();
    AddTrackAndScenery();

    const Ref<RaceController> race = AddRace();
    race->_raceUIView = AddRaceHud();
    race->_raceWinCanvas = AddResultScreen();
    // The steering controller is created in passing here, and `AddHazards` hands it to the
    // collisions alone.
    AddHazards(race->_raceUIView, AddSteering());
    AddFeedback();
}

}  // namespace content
