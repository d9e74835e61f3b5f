#pragma once

#include "legacy/race/RaceDificulties.h"
#include "legacy/race/cars/CarBase.h"

namespace legacy {

class EnemyBuilder;
class PlayerCarVantor;

enum class AIStates { None, NormalState, FollowState, AttackState, ImposibleState, LastEnum };

/// A computer car. It cruises, keeps near the player or rams the player, as a roll made once a second decides; in
/// `ImposibleState` it just runs away.
class EnemyCarVantor : public CarBase {
public:
    AIStates selectedState = AIStates::None;
    RaceDificulties raceDificulty = RaceDificulties::Easy;
    /// The present roll, 0..99.
    int randomNumber = 0;
    /// The speed that the state aims at.
    float selectedSpeed = 0;
    Ref<PlayerCarVantor> playerCar;
    Ref<EnemyBuilder> enemyBuilder;

    /// Leaves the car hidden, for the intro to show.
    void Init(Ref<SceneObject> slot) override;

    void SetAIState(AIStates initState, RaceDificulties difficulty);
    void ChangeState(AIStates state);

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void NormalStep();
    void FollowStep();
    void AttackStep();
    void Cruise();
    void EvaluateCurrentSpeed();
    float DistanceToPlayer() const;
    Routine RollEverySecond();
};

/// Leads from a computer car's motor to the car.
class EnemyMotorReference : public Component {
public:
    Ref<EnemyCarVantor> enemyCarReference;
};

}  // namespace legacy
