/*
 * Assembles one playable map under a single object and hands its parts to a RaceManagerVantor. The
 * course comes first, because the cars need its spline. The chase camera and the finish need the
 * player's car, and the screens come last, as they read the full list of cars. The result screen
 * that they store in the manager is what the caller uses to end the race.
 */
#include "content/scenes/legacy/race/OlderMap.h"

#include "content/models/world/Furniture.h"
#include "content/models/world/TrackEffects.h"
#include "content/scenes/legacy/race/Course.h"
#include "content/scenes/legacy/race/OlderCars.h"
#include "content/scenes/legacy/race/OlderScreens.h"
#include "content/scenes/legacy/race/TrackPieces.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "legacy/race/cars/EnemyCarVantor.h"
#include "legacy/race/cars/PlayerCarVantor.h"
#include "legacy/race/cars/SplineHeading.h"
#include "legacy/race/flow/CameraRecomposerChanger.h"
#include "legacy/race/flow/RaceFinish.h"
#include "legacy/race/flow/RaceManagerVantor.h"
#include "legacy/race/flow/SimpleCameraControlTest.h"
#include "race/flow/RaceConfig.h"

namespace content {
namespace {

using namespace legacy;

// The player and the opponents. It sets the number of cars, of grid slots and of parking spots, so
// each car has one of both.
constexpr int kCarCount = race::kOpponentCount + 1;
constexpr float kSlotSpacing = 7;

/// Two staggered files, counted back from `front`.
std::vector<Ref<SceneObject>> AddSlots(SceneObject& map, const std::string& name, float front) {
    std::vector<Ref<SceneObject>> slots;
    // Counting back from 52, the slots lie at 52, 45, 38 and so on, with even ones on the left.
    // Two cars in the same file are thus 14 apart. The height is that of a car's object, so a car
    // can take a slot's position as it is.
    for (int i = 0; i < kCarCount; ++i)
        slots.emplace_back(course::Place(map, name, front - kSlotSpacing * static_cast<float>(i),
                                         {i % 2 == 0 ? -2.4f : 2.4f, kOlderCarHeight}));
    return slots;
}

Ref<VirtualCamera> AddChaseCamera(SceneObject& map, PlayerCarVantor& player) {
    // It lies along the spline, so its +z is behind the car. It neither steers nor spins.
    SceneObject& mount = player.Object().AddChild("CameraMount");
    // Reads the projector on the motor, so the car must already have its motor.
    mount.Add<SplineHeading>(player.motorRigidBody->Object().Get<SplineProjector>());

    // A child of the map and not of the car, so it takes no movement from the car except through
    // the follow settings.
    SceneObject& object = map.AddChild("CM_RacePlayerCam");
    object.Add<CameraRecomposer>();
    object.Add<CameraRecomposerChanger>();
    object.Add<ImpulseSource>();
    object.Add<SimpleCameraControlTest>();

    const auto camera = object.Add<VirtualCamera>();
    camera->follow = camera->lookAt = mount;
    // Sits 10.5 behind the mount and 4.8 above it, and looks at a point 9 ahead, since -z is
    // forwards here.
    camera->followOffset = {0, 4.8f, 10.5f};
    camera->lookAtOffset = {0, 1.2f, -9};
    camera->followDamping = 0.12f;
    camera->fieldOfView = 68;
    return camera;
}

Ref<RaceFinish> AddFinish(SceneObject& map, PlayerCarVantor& player) {
    SceneObject& line = course::Place(map, "FinishLine", course::kFinishLine);
    line.Add<MeshRenderer>(furniture::FinishGantry());
    // Begins at the line and reaches 8 beyond it. It spans heights from -2 to 14, so a car in the
    // air is caught too.
    line.Add<BoxCollider>(Vec3{24, 16, 8}, Vec3{0, 6, 4})->isTrigger = true;

    const auto finish = line.Add<RaceFinish>();
    finish->finishParticles = furniture::AddFireworks(line);
    // The first spot is at 1652, which is 16 short of the finish camera. That camera therefore
    // looks back at the parked cars.
    finish->finishPositions = AddSlots(map, "ParkingSpot", course::kFinishLine + 52);
    finish->finishCam =
        course::Place(map, "CM_RaceFinishCam", course::kFinishLine + 68, {-1, 5.5f}).Add<VirtualCamera>();
    finish->finishCam->lookAt = player.Object();
    finish->finishCam->lookAtOffset = kUp * 2.0f;
    return finish;
}

}  // namespace

Ref<RaceManagerVantor> BuildOlderMap(SceneObject& map, int city) {
    const auto manager = map.Add<RaceManagerVantor>();
    const Ref<Spline> spline = course::Build(map, city);
    AddTrackPieces(map);
    course::Place(map, "StartGantry", course::kStartLine).Add<MeshRenderer>(furniture::StartGantry());

    const Ref<PlayerCarVantor> player = AddOlderPlayerCar(map, spline);
    // The player comes first, and rivals are added until the list holds kCarCount cars.
    manager->allCars = {player};
    while (Count(manager->allCars) < kCarCount) manager->allCars.emplace_back(AddOlderRivalCar(map, spline, city));
    manager->carStartPositions = AddSlots(map, "GridSlot", course::kStartLine - 14);
    manager->playerCam = AddChaseCamera(map, *player);
    manager->raceFinish = AddFinish(map, *player);
    // Needs allCars complete, because each car is given its marker here.
    AddOlderScreens(*manager, *player);
    return manager;
}

}  // namespace content
