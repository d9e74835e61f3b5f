/*
 * Turns race, board, tutorial and UI events into vibrations. OnCreate subscribes the handlers, and
 * each one picks a preset, either straight from a config field or by a string id that the config
 * resolves. Both ways end in the PlayHaptic overload that takes a preset, where the player's
 * setting decides whether anything is played. The landing event belongs to a single car, so its
 * handler is attached later, once the race reports that it is initialized.
 */
#include "feedback/HapticsController.h"

#include "core/DataManager.h"
#include "engine/tween/Tween.h"
#include "feedback/HapticsConfig.h"
#include "feedback/PlayerCar.h"
#include "merge/board/Bin.h"
#include "merge/board/CreateBoxFillComponent.h"
#include "merge/board/Item.h"
#include "merge/board/MergeGame.h"
#include "merge/effects/UIHit.h"
#include "race/car/RaceCarController.h"
#include "race/hazards/BoostersController.h"
#include "race/hazards/CollisionsController.h"
#include "race/hazards/DynamicObstacleView.h"
#include "race/hazards/DynamicObstaclesController.h"
#include "tutorial/board/FillItem.h"
#include "tutorial/board/TapComponent.h"

namespace feedback {
namespace {

using Self = HapticsController;
using race::RaceController;

/// Where a light knock becomes a medium one, and a medium one heavy.
struct Bands {
    float medium, heavy;

    // Each bound belongs to the stronger side: with kImpact, 0.32 is light, 0.33 is medium and
    // 0.66 is heavy. `medium` has to stay below `heavy`, or the middle preset can't be reached.
    HapticPreset Choose(float value, HapticPreset ifLight, HapticPreset ifMedium, HapticPreset ifHeavy) const {
        return value < medium ? ifLight : value < heavy ? ifMedium : ifHeavy;
    }
};

constexpr Bands kImpact{0.33f, 0.66f};
// Obstacle masses: 1.5 is light, 2 is medium, and 3 or more is heavy.
constexpr Bands kMass{2, 3};

}  // namespace

void HapticsController::OnCreate() {
    ListenToRace();
    ListenToBoards();
    merge::UIHit::OnUIHit.Add(this, &Self::CallHapticOnUIHit);
}

void HapticsController::ListenToRace() {
    RaceController::OnInitialized.Add(this, &Self::GetPlayerCarLandedEvent);
    race::CollisionsController::OnCarsCollided.Add(this, &Self::CallHapticOnCollision);
    RaceController::OnCarCrossedFinishLine.Add(this, &Self::CallHapticOnPlayerFinish);
    race::DynamicObstaclesController::OnCarHit.Add(this, &Self::CallHapticOnObstacleHitIfPlayer);
    RaceController::OnCountdown.Add(this, &Self::CallHapticsOnCountDown);
    race::BoostersController::OnBoosterActivated.Add(this, &Self::CallHapticOnBooster);
}

void HapticsController::ListenToBoards() {
    // A new box is felt twice: as a tap, and then as its landing.
    merge::MergeGame::OnBoxSpawn.Add(this, &Self::CallHapticOnBoxTap);
    merge::MergeGame::OnBoxSpawn.Add(this, &Self::CallHapticOnBoxSpawn);
    merge::MergeGame::OnMergeCombo.Add(this, &Self::CallHapticOnMergeCombo);
    merge::CreateBoxFillComponent::OnBoxTap.Add(this, &Self::CallHapticOnBoxTap);
    merge::CreateBoxFillComponent::OnBoxTapNoSpace.Add(this, &Self::CallHapticOnBoxTapNoSpace);
    merge::Item::OnBoxOpen.Add(this, &Self::CallHapticOnBoxOpen);
    merge::Item::OnSuccessMerge.Add(this, &Self::CallHapticOnSuccessMerge);
    merge::Item::OnWrongMerge.Add(this, &Self::CallHapticOnWrongMerge);
    merge::Bin::OnItemDeleted.Add(this, &Self::CallHapticOnItemDeleted);

    TutorialGarage::TapComponent::OnBoxTap.Add(this, &Self::CallHapticOnBoxTap);
    TutorialGarage::FillItem::OnFillBoxOpen.Add(this, &Self::CallHapticOnBoxTap);
    TutorialGarage::Item::OnBoxOpen.Add(this, &Self::CallHapticOnBoxOpen);
    TutorialGarage::Item::OnSuccessMerge.Add(this, &Self::CallHapticOnSuccessMerge);
    TutorialGarage::Item::OnWrongMerge.Add(this, &Self::CallHapticOnWrongMerge);
}

void HapticsController::PlayHaptic(HapticPreset preset) {
    // The setting is read at every play, so a change takes effect at once, even between two pulses
    // of a merge combo.
    if (core::CurrentSettings().isHapticActive) Haptics::Play(preset);
}

void HapticsController::PlayHaptic(const std::string& id) {
    PlayHaptic(_config->GetHapticDataById(id).type);
}

void HapticsController::GetPlayerCarLandedEvent() {
    // The player's car must exist by now, which is why this waits for OnInitialized instead of
    // running in OnCreate.
    RaceController::CarPlayer()->OnLanded.Add(this, &Self::CallPlayCarLandHaptic);
}

void HapticsController::CallHapticOnCollision(Ref<Car> first, Ref<Car> second, float strength) {
    // The player may be on either side of the crash; a crash between two other cars isn't felt.
    if (!IsPlayer(first) && !IsPlayer(second)) return;
    PlayHaptic(kImpact.Choose(strength, _config->CarCrashLightId, _config->CarCrashMedId, _config->CarCrashHeavyId));
}

void HapticsController::CallHapticOnPlayerFinish(Car& car, int place) {
    if (IsPlayer(car)) PlayHaptic(place == 1 ? _config->FinishAsWinnerId : _config->FinishAsNonWinnerId);
}

void HapticsController::CallHapticOnObstacleHitIfPlayer(Ref<Car> car, Ref<race::DynamicObstacleView> obstacle) {
    if (!IsPlayer(car)) return;
    // The obstacle's mass sets the grade, not the speed of the hit: a mass of 2.5 gives the medium
    // preset at any speed.
    PlayHaptic(kMass.Choose(obstacle->rigidbodyCached->mass, _config->ObstacleHitLightId, _config->ObstacleHitMedId,
                            _config->ObstacleHitHeavyId));
}

void HapticsController::CallHapticsOnCountDown(int number) {
    // The count runs down to 0, and a number above 2 gives no vibration.
    if (number == 2) PlayHaptic(_config->CountdownStart);
    if (number == 1) PlayHaptic(_config->CountdownMid);
    if (number == 0) PlayHaptic(_config->CountdownLast);
}

void HapticsController::CallHapticOnBooster(const race::BoosterEffect& effect) {
    if (!IsNoticedByPlayer(effect)) return;
    switch (effect.config->type) {
        case race::EBoosterType::None: return;
        case race::EBoosterType::Accelerate: return PlayHaptic(_config->BoosterAccelerateId);
        case race::EBoosterType::Decelerate: return PlayHaptic(_config->BoosterDecelerateId);
        case race::EBoosterType::Side: return PlayHaptic(_config->BoosterSideId);
    }
    // The switch has no default, so a type value outside the enum ends up here instead of passing
    // unnoticed.
    throw Error("The booster type {} is out of range", static_cast<int>(effect.config->type));
}

// Shares its bounds with collisions but has no lower limit: an impact of 0.1 is still felt as
// light, though SoundEffectsController plays nothing below 0.2.
void HapticsController::CallPlayCarLandHaptic(float impact) {
    PlayHaptic(
        kImpact.Choose(impact, _config->PlayerLandedLightId, _config->PlayerLandedMedId, _config->PlayerLandedHeavyId));
}

void HapticsController::CallHapticOnMergeCombo() {
    constexpr int kPulses = 20;
    constexpr float kPulseSeconds = 0.15f;
    // Twenty rounds of one pulse and a 0.15 second wait last about 3 seconds. Each pulse goes
    // through the id lookup and the setting check again.
    tween::Sequence(this).Call([this] { PlayHaptic("MergeCombo"); }).Wait(kPulseSeconds).Loops(kPulses);
}

}  // namespace feedback
