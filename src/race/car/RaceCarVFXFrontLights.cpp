/*
 * Waits for the finish of its own car, then replays the particle system at random intervals that
 * the update counts down.
 */
#include "race/car/RaceCarVFXFrontLights.h"

#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"

namespace race {
namespace {

constexpr float kPlayDelayMin = 1.5f;
constexpr float kPlayDelayMax = 2.5f;

}  // namespace

void RaceCarVFXFrontLights::OnCreate() {
    _car = Object().GetInParent<RaceCarController>();
    RaceController::OnCarCrossedFinishLine.Add(this, &RaceCarVFXFrontLights::OnCarFinished);
}

void RaceCarVFXFrontLights::OnCarFinished(RaceCarController& car, int) {
    // The event also reports other cars, so the one found among the parents is compared by
    // address.
    if (&car == _car.Get()) _canPlay = true;
}

void RaceCarVFXFrontLights::OnUpdate() {
    if (!_canPlay) return;
    _playTimer -= Time::Delta();
    // The timer begins at 0, so the first flash comes on the first update after the finish.
    if (_playTimer > 0) return;

    _particleSystem->Play();
    _playTimer = Random::Range(kPlayDelayMin, kPlayDelayMax);
}

}  // namespace race
