/*
 * Drives a computer car with a small state machine. Each frame the present state sets the speed
 * and may change the state, and the physics step then passes `currentSpeed` to the motor. The
 * choices rest on a roll that is renewed every second, on the distance to the player and on
 * `Percent()`, which falls as a car gets ahead. `Init` must find the player's car before a state
 * is entered, since the states take their speeds from it.
 */
#include "legacy/race/cars/EnemyCarVantor.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "engine/spline/SplineProjector.h"
#include "legacy/race/cars/EnemyBuilder.h"
#include "legacy/race/cars/PlayerCarVantor.h"

namespace legacy {
namespace {

/// The percents past which a car takes notice of the player.
constexpr double kRivalryStart = 0.9;
constexpr double kEasyRivalryStart = 0.25;

/// The highest roll on which each thing happens.
constexpr int kAttackFromNormalRoll = 10;
constexpr int kFollowRoll = 20;
constexpr int kAttackFromFollowRoll = 20;
constexpr int kStopFollowingRoll = 50;

constexpr float kAttackRange = 30;
constexpr float kRamDistance = 4;
constexpr float kRamStrength = 30;
/// A player this slow is not worth following.
constexpr float kSlowPlayerSpeed = 80;

/// Changes of speed, a second.
constexpr float kAcceleration = 100;
constexpr float kEasyLetUp = 3;
constexpr float kCatchUp = 5;
/// How far the aim may stray from the player's speed, when letting up or catching up.
constexpr float kSpeedLeeway = 50;
/// How much slower than the player a waiting car is, and how much faster an attacking one.
constexpr float kSpeedMargin = 20;
constexpr float kFollowAlignRate = 10;

int Roll() {
    return Random::Range(0, 100);
}

}  // namespace

void EnemyCarVantor::Init(Ref<SceneObject> slot) {
    CarBase::Init(slot);
    playerCar = Scenes::Find<PlayerCarVantor>();
    enemyBuilder = Object().Get<EnemyBuilder>();
    enemyBuilder->SetEnemyProfile();
    selectedState = AIStates::None;
    RollEverySecond();
    Object().SetActive(false);
}

// The roll is kept for a second rather than made every frame. A fresh roll each frame would make
// even an unlikely change of state happen almost at once.
Routine EnemyCarVantor::RollEverySecond() {
    for (;;) {
        co_await GameTime(1);
        randomNumber = Roll();
    }
}

void EnemyCarVantor::SetAIState(AIStates initState, RaceDificulties difficulty) {
    ChangeState(initState);
    raceDificulty = difficulty;
}

// Draws the values that hold for the whole state. With a player's `maxSpeed` of 200, `NormalState`
// aims at 160 to 200 and `ImposibleState` at 280 to 300. `FollowState` gets no speed here because
// `FollowStep` sets it every frame.
void EnemyCarVantor::ChangeState(AIStates state) {
    selectedState = state;
    switch (state) {
        case AIStates::NormalState:
            roadAssistMultiplier = Random::Range(0.6f, 1.5f);
            selectedSpeed = Random::Range(playerCar->maxSpeed - 40, playerCar->maxSpeed);
            break;
        case AIStates::FollowState: roadAssistMultiplier = Random::Range(1.0f, 3.0f); break;
        case AIStates::AttackState: roadAssistMultiplier = 0; break;
        case AIStates::ImposibleState:
            roadAssistMultiplier = Random::Range(4.0f, 5.0f);
            selectedSpeed = playerCar->maxSpeed + Random::Range(80.0f, 100.0f);
            break;
        case AIStates::None:
        case AIStates::LastEnum: break;
    }
}

void EnemyCarVantor::OnUpdate() {
    if (!isActive) return;
    CarBase::OnUpdate();
    switch (selectedState) {
        case AIStates::NormalState: return NormalStep();
        case AIStates::FollowState: return FollowStep();
        case AIStates::AttackState: return AttackStep();
        case AIStates::ImposibleState: return Cruise();
        case AIStates::None:
        // A car that was given no state falls into `NormalState` on its first active update.
        case AIStates::LastEnum: return ChangeState(AIStates::NormalState);
    }
}

void EnemyCarVantor::OnFixedUpdate() {
    // While `isAttacked` is set, this car's own drive is held back.
    if (isActive && !isAttacked) MotorRigidBodyMovement(currentSpeed);
}

void EnemyCarVantor::NormalStep() {
    Cruise();
    const bool isEasy = raceDificulty == RaceDificulties::Easy;
    // Percent falls along the track, so an easy rival ignores the player until its percent is
    // below 0.25, and the others until it is below 0.9.
    if (Percent() >= (isEasy ? kEasyRivalryStart : kRivalryStart)) return;

    const bool isAhead = Percent() < playerCar->Percent();
    if (isEasy && isAhead) {
        // Not a clamp: during the player's NOS the floor lies above the ceiling, and the floor holds.
        const float ceiling = std::min(selectedSpeed - kEasyLetUp * Time::Delta(), playerCar->maxSpeed);
        selectedSpeed = std::max(ceiling, playerCar->currentSpeed - kSpeedLeeway);
    }

    // Close behind or level with the player, only an attack can start: a roll of 15 does nothing
    // at a distance of 20, but starts following at 40. Rolls run from 0 to 99, so a limit of 10 is
    // met by 11 in 100.
    if (!isAhead && DistanceToPlayer() < kAttackRange) {
        if (randomNumber <= kAttackFromNormalRoll) ChangeState(AIStates::AttackState);
    } else if (randomNumber <= kFollowRoll) {
        ChangeState(AIStates::FollowState);
    }
}

void EnemyCarVantor::FollowStep() {
    Cruise();
    const bool isBehind = Percent() > playerCar->Percent();
    // A rival behind aims for at least the player's top speed and gains 5 a second up to 50 above
    // it. With a `maxSpeed` of 200, an aim of 150 jumps to 200 and needs 10 seconds to reach 250.
    // A rival in front or level aims 20 below the player's present speed, so that the player can
    // close up.
    selectedSpeed = isBehind ? std::clamp(selectedSpeed + kCatchUp * Time::Delta(), playerCar->maxSpeed,
                                          playerCar->maxSpeed + kSpeedLeeway)
                             : playerCar->currentSpeed - kSpeedMargin;
    carTransform->SetRotation(
        Slerp(carTransform->Rotation(), motorSplineProjector->Result().Rotation(), kFollowAlignRate * Time::Delta()));

    const bool isAhead = Percent() < playerCar->Percent();
    if (playerCar->currentSpeed <= kSlowPlayerSpeed || (isAhead && randomNumber <= kStopFollowingRoll)) {
        ChangeState(AIStates::NormalState);
    } else if (!isAhead && DistanceToPlayer() < kAttackRange && randomNumber <= kAttackFromFollowRoll) {
        ChangeState(AIStates::AttackState);
    }
}

// Runs every frame of an attack, pulling the car towards the player until it is within
// `kRamDistance`. The speed is set outright, without `Cruise`, so the car keeps 20 above the
// player however the player's speed changes.
void EnemyCarVantor::AttackStep() {
    const Vec3 fromPlayer = Normalized(Object().Position() - playerCar->Object().Position());
    currentSpeed = playerCar->currentSpeed + kSpeedMargin;
    motorRigidBody->AddForce(-fromPlayer * currentSpeed, ForceMode::Acceleration);
    if (DistanceToPlayer() >= kRamDistance) return;

    ChangeState(AIStates::NormalState);
    // The direction points from the car that is hit to the one that hits it, as in
    // `DamageTrigger::Bump`.
    playerCar->Hitted(fromPlayer, kRamStrength);
    // The low roll that began this attack would otherwise stay for the rest of its second and
    // could start another at once.
    randomNumber = Roll();
}

void EnemyCarVantor::Cruise() {
    RoadAssist();
    EvaluateCurrentSpeed();
}

void EnemyCarVantor::EvaluateCurrentSpeed() {
    // The speed steps past its aim and back instead of settling on it. In a frame of 0.02 s the
    // step is 2, so with an aim of 100 a speed of 99 becomes 101 and then 99 again.
    currentSpeed += (selectedSpeed >= currentSpeed ? kAcceleration : -kAcceleration) * Time::Delta();
}

float EnemyCarVantor::DistanceToPlayer() const {
    return glm::distance(Object().Position(), playerCar->Object().Position());
}

}  // namespace legacy
