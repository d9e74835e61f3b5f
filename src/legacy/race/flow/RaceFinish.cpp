/*
 * Ranks cars by the order in which they first touch the trigger. A first contact lists the car,
 * stops it and tweens it to the parking spot of its place. The player's car also reports its place
 * to the race manager and brings up the finish camera. Init has to run before that, since it hands
 * over the manager and empties the list.
 */
#include "legacy/race/flow/RaceFinish.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "legacy/race/cars/CarBase.h"
#include "legacy/race/flow/RaceManagerVantor.h"
#include "merge/road/CameraManager.h"

namespace legacy {
namespace {

using merge::CameraManager;

constexpr float kParkingSeconds = 1.5f;

}  // namespace

void RaceFinish::Init(Ref<RaceManagerVantor> manager) {
    DisableParticles();
    raceManager = manager;
    racePlacementCounter = 0;
    _finishers.clear();
    CameraManager::instance->AddCameraOutSource(finishCam);
}

void RaceFinish::OnTriggerEnter(Collider& other) {
    const Ref<CarBase> car = other.Object().Get<CarBase>();
    // A listed car is turned away, so touching the line again can't take a second place.
    if (!car || HasFinished(car)) return;
    _finishers.push_back(car);

    if (racePlacementCounter == 0) EnableParticles();
    if (car->isPlayer) {
        // The counter still holds the number of cars ahead: with two in, the player reports place
        // 3 and parks at index 2.
        raceManager->PlayerFinishRace(racePlacementCounter + 1);
        CameraManager::instance->OpenCamera(finishCam->Object().Name(), 1, BlendStyle::EaseOut);
    }
    car->StopCar();
    MoveCarToPosition(*car, racePlacementCounter);
    ++racePlacementCounter;
}

bool RaceFinish::HasFinished(const Ref<CarBase>& car) const {
    return std::ranges::find(_finishers, car) != _finishers.end();
}

void RaceFinish::MoveCarToPosition(CarBase& car, int finishedCarCount) {
    const SceneObject& spot = *At(finishPositions, finishedCarCount);
    car.OpenCloseTierMark(false);
    tween::Move(car, spot.Position(), kParkingSeconds);
    tween::Rotate(car, EulerAngles(spot.Rotation()), kParkingSeconds);
}

void RaceFinish::EnableParticles() {
    finishParticles->Play();
}

void RaceFinish::DisableParticles() {
    finishParticles->Stop();
}

}  // namespace legacy
