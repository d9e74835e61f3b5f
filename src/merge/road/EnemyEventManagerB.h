#pragma once

#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/math/Curve.h"
#include "engine/ui/FloatingNumber.h"
#include "merge/Prelude.h"

namespace merge {

class CarControl;
class EnemyRank;
class EventEnemy;

/// Stages an overtake on the road every few seconds, each of which gains the player a place in the world.
class EnemyEventManagerB : public core::MonoSingleton<EnemyEventManagerB> {
public:
    /// Holds the countdown.
    bool isInGarage = false;
    /// Seconds until the next overtake.
    float currentTime = 0;
    /// The remote value replaces it, but never with less than `_animDuration`.
    float _overtakeCountdownTime = 20;
    /// Seconds of one overtake.
    float _animDuration = 3;
    /// Where the rival ends up.
    float zPos = 0;
    int spawnLane = 1;
    /// The player's car has changed lane in this overtake.
    bool OverTaked = false;

    /// By lane.
    std::vector<Ref<SceneObject>> spawnPoints;
    Ref<CarControl> carControl;
    /// The last one eases the rival's way.
    std::vector<Curve> animCurves;
    Ref<SceneObject> enemyCarTransform;
    Ref<EnemyRank> _enemyCarRank;
    Ref<EventEnemy> _enemyEventEnemy;
    /// Coins for an overtake, which the road doesn't pay.
    Ref<SceneObject> prtclMoney;
    Ref<ui::FloatingNumber> prtcl_DNPMoney;

    /// Counts this frame down, and starts over when an overtake is due.
    bool ShouldResetEnemyPosition();
    /// Starts an overtake.
    void ResetEnemyPosition();
    /// Moves the player's car aside at the right moment.
    void TakeoverCarAnimation(float elapsedTime, int animationCurveRandomIndex);

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace merge
