/*
 * Walks the player through a fixed list of steps, with `counters` as the one record of where the
 * script is. Entering a step shows its hint, sets the text and reports to analytics; closing it
 * hides the hint and moves the counter on. The board's code calls GetNextStep as boxes appear and
 * open and as tyres merge. When the board is finished, OyunaGecis leaves for the main scene.
 */
#include "tutorial/TuttorialController.h"

#include "core/DataManager.h"
#include "core/LevelManager.h"
#include "engine/tween/Tween.h"
#include "merge/road/CameraManager.h"
#include "services/adverts/InterstitialsAndBannerController.h"
#include "services/analytics/ZenitManager.h"

namespace tutorial {
namespace {

using services::EInterstitialShowStatus;
using services::InterstitialsAndBannerController;
using services::ZenitManager;

constexpr int kMission = 1;
constexpr int kMainScene = 2;
constexpr int kPulse = 0, kSlide = 1;
constexpr float kHintSeconds = 0.6f;
constexpr float kDoorOpenZ = 0.042f;

// Indexed by `counters`. Two steps share a name, so analytics tell them apart by number.
constexpr struct {
    const char* name;
    const char* instruction;
} kScript[TuttorialController::kHintedSteps] = {
    {"FillBox", "Tap to open boxes faster, unlock parts and modify your car"},
    {"OpenBlueBox", "Tap the box"},
    {"OpenStandartBox", "Tap the box"},
    {"OpenStandartBox", "Tap the box"},
    {"Drag&Drop", "Drag and drop to merge"},
};

/// Analytics count the steps from 1.
void Report(int step, const std::string& status) {
    ZenitManager::Instance().TutorialStep("GarageTuttorial", step + 1, kScript[step].name, status);
}

}  // namespace

void TuttorialController::ReportCompleted(Step step) {
    Report(step, "completed");
}

void TuttorialController::RegisterInstance() {
    MonoSingleton::RegisterInstance();
    // Stays in force until OnDestroy takes it off, so the two calls must keep the same status.
    InterstitialsAndBannerController::AddBlockage(EInterstitialShowStatus::Tutorial);
}

void TuttorialController::OnStart() {
    ZenitManager::Instance().MissionStarted(kMission);
    StartTuttorial();
}

void TuttorialController::OnDestroy() {
    tween::KillAll();
    InterstitialsAndBannerController::RemoveBlockage(EInterstitialShowStatus::Tutorial,
                                                     services::EInterstitialLocation::NoInterstitialCall);
}

void TuttorialController::GetNextStep() {
    CloseTuttorial();
    StartTuttorial();
}

void TuttorialController::StartTuttorial() {
    tuttor1->SetActive(counters == FillBox);
    tuttor2->SetActive(counters >= OpenFirstBox && counters < kHintedSteps);
    if (counters >= kHintedSteps) return;

    // Entering a step completes the one before: at OpenBlueBox, step 1 is sent as completed and
    // then step 2 as started. DragAndDrop has no hinted step after it, so the tyre merge reports
    // that one itself.
    if (counters > FillBox) ReportCompleted(static_cast<Step>(counters - 1));
    Report(counters, "started");
    desc->SetText(kScript[counters].instruction);

    isActive = true;
    At(ClickTutors, counters)->SetActive(true);
    Animation(counters == DragAndDrop ? kSlide : kPulse);
}

void TuttorialController::CloseTuttorial() {
    isActive = false;
    // Hides by the old counter, so it has to come before the increment.
    if (counters < kHintedSteps) At(ClickTutors, counters)->SetActive(false);
    if (++counters != kHintedSteps) return;

    tuttor1->SetActive(false);
    tuttor2->SetActive(false);
    desc->Object().SetActive(false);
}

void TuttorialController::Animation(int animIndex) {
    const Ref<SceneObject> hint = At(ClickTutors, counters);
    const tween::Tween motion = animIndex == kSlide ? tween::LocalMove(hint, tween::Axis::X, kSlideEnd, kHintSeconds)
                                                    : tween::Scale(hint, 0.8f, kHintSeconds);
    motion.Loops(tween::kForever, tween::Loop::Yoyo);
}

void TuttorialController::OyunaGecis() {
    core::Level& level = core::CurrentLevel();
    // Set first, because items and the tap button ignore taps and drags once it is true.
    level.isTuttorialPlayed = true;
    level.LevelUp();
    ZenitManager::Instance().MissionComplete(kMission, 1);

    // The scene loads 1.5 seconds in: one for the door, then half a second after the camera call.
    tween::Sequence(this)
        .Append(tween::LocalMove(garajKapisi, tween::Axis::Z, kDoorOpenZ, 1))
        .Call([] { merge::CameraManager::instance->OpenCamera(kLeavingCamera, 1, merge::CameraEaseStates::EaseIn); })
        .Wait(0.5f)
        .Call([] { core::LevelManager::Instance->LoadScene(kMainScene); });
}

}  // namespace tutorial
