/*
 * Plays a garage visit as a chain of tweens in which the garage moves and the car stays in its
 * place. OpenGarage drives the model in and Arrive parks the car and opens the screen; CloseGarage
 * drives the model out and FinishLeaving brings the main screen back. The model is made once and
 * reused, so each visit has to leave it ready for the next. Other code can follow the visit
 * through the three events.
 */
#include "merge/garage/GarageManager.h"

#include "core/screens/CanvasManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "merge/board/Bin.h"
#include "merge/board/MergeGame.h"
#include "merge/garage/CarControl.h"
#include "merge/garage/GarageButtonComponent.h"
#include "merge/hud/CountryNameComponent.h"
#include "merge/hud/LevelCounterComponent.h"
#include "merge/hud/NewRaceButtonComponent.h"
#include "merge/road/CameraManager.h"
#include "merge/road/EnemyEventManagerB.h"
#include "services/adverts/InterstitialsAndBannerController.h"
#include "services/analytics/ZenitManager.h"

namespace merge {
namespace {

// Used for the garage's drive and for the camera blend that goes with its arrival, so the two keep
// the same pace.
constexpr float kDriveSeconds = 2;
constexpr float kDoorSeconds = 0.3f;
constexpr float kDoorResetSeconds = 0.1f;
constexpr float kCameraReturnSeconds = 1.5f;
constexpr float kCameraDriftSeconds = 15;
constexpr float kParkedYaw = 40;

// A z of 0 is shut, and `kapiAcikDeger` is open.
tween::Tween MoveDoor(Ref<SceneObject> door, float z, float seconds) {
    return tween::LocalMove(door, tween::Axis::Z, z, seconds);
}

void UnparkCar() {
    CarControl::instance->LoadDefaultCar();
    CarControl::instance->anim->SetBool("CarStop", false);
    // Ends the idle spin, which would otherwise keep turning the car on the road.
    CarControl::instance->carInGarage = false;
}

void DriveOff() {
    CameraManager::instance->OpenCamera("CM_MainCamera", kCameraReturnSeconds, CameraEaseStates::EaseIn);
    CarControl::instance->LastikIziAc();
}

}  // namespace

void GarageManager::OpenGarage() {
    core::SoundManager::Instance->PlayBG("GarageBG");
    OnGarageEnter.Raise();
    opened = true;
    EnemyEventManagerB::Instance().isInGarage = true;

    // Must come before the doors move, since the first visit gets its door references here.
    BringOutModel();
    // The last visit left the way in shut and the way out open, so both are set back while the
    // garage is still on its way.
    MoveDoor(girisKapi, kapiAcikDeger, kDoorResetSeconds);
    MoveDoor(cikisKapi, 0, kDoorResetSeconds);
    CameraManager::instance->CencelSequencedCameraBlend("CM_GarageCam", kDriveSeconds, CameraEaseStates::EaseOut);
    tween::LocalMove(_garage, finalGarageTransform->LocalPosition(), kDriveSeconds).OnComplete([self = Ref(this)] {
        self->Arrive();
    });
    windParicle->Stop();
}

void GarageManager::CloseGarage() {
    OnGarageExit.Raise();
    opened = false;
    // After two items this reports 2 and leaves 0 for the next visit.
    services::ZenitManager::Instance().GarageClosed(std::exchange(buyedItemCounter, 0));

    // The sequence plays on after this method returns: 0.3 seconds for the door, then 2 for the
    // drive. The wind, screen and music lines below it run straight away, so the screen closes
    // before UnparkCar takes the preview off.
    tween::Sequence(this)
        .Append(MoveDoor(cikisKapi, kapiAcikDeger, kDoorSeconds))
        .Call(UnparkCar)
        .Call(DriveOff)
        .Append(tween::LocalMove(_garage, garageExitTransform->LocalPosition(), kDriveSeconds))
        .OnComplete([this] { FinishLeaving(); });

    windParicle->Play();
    core::CanvasManager::Instance().CloseCanvasById(core::CanvasID::Garage);
    core::SoundManager::Instance->PlayBG("MergeBG");
}

void GarageManager::BringOutModel() {
    if (_garage) {
        _garage->SetActive(true);
        return;
    }
    // Made under the parent of the position markers, so that their local positions are valid
    // targets for the model.
    const Ref<Garage> model = garageTemplate.Instantiate(garageTransform->Position(), {}, garageTransform->Parent());
    _garage = model->Object();
    girisKapi = model->giriKapi;
    cikisKapi = model->cikisKapi;
}

void GarageManager::Arrive() {
    CarControl& car = *CarControl::instance;
    car.LastikIziKapa();
    car.anim->SetBool("CarStop", true);
    // This also puts off the idle spin, so the car holds its parked angle for a while after
    // `carInGarage` is set.
    car.SetRotation(kParkedYaw);
    car.carInGarage = true;
    core::CanvasManager::Instance().OpenCanvasById(core::CanvasID::Garage);
    MoveDoor(girisKapi, 0, kDoorSeconds);
}

void GarageManager::FinishLeaving() {
    _garage->SetActive(false);
    // Puts the model back at its starting point, from where the next OpenGarage moves it in.
    _garage->SetPosition(garageTransform->Position());
    CameraManager::instance->SequencedCameraBlend("CM_MainCamera", kCameraDriftSeconds, "CM_BlendCam",
                                                  kCameraDriftSeconds, kCameraDriftSeconds, CameraEaseStates::EaseIn);
    // Falls only now that the garage is gone, whereas `opened` fell when closing began.
    EnemyEventManagerB::Instance().isInGarage = false;
    // Done before the event is raised, so that its listeners find the main screen open.
    RestoreMainScreen();
    OnGarageExitDone.Raise();
    services::InterstitialsAndBannerController::TriggerInterstitial(services::EInterstitialLocation::GarageScreen);
}

// Opens again what GarageButtonComponent::GarageEnter closed on the way in.
void GarageManager::RestoreMainScreen() {
    _levelCounterComponent->OpenLevelCounter();
    _garageButtonComponent->OpenGarageButton();
    _raceButtonComponent->OpenRaceButton();
    _countryNameComponent->OpenCountryNameComponent();
    _mergeGame->OpenMergeGame();
    _bin->OpenBin();
}

}  // namespace merge
