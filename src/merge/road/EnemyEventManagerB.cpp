/*
 * Runs a repeating overtake in which a rival's car and the player's car share one clock. `OnStart`
 * fixes the interval, `OnUpdate` counts it down outside the garage, and `ResetEnemyPosition` then
 * sets up the rival and starts a sequence. While that moves the rival, a joined tween calls
 * `TakeoverCarAnimation` to steer the player's car, and completion stores the new rank.
 */
#include "merge/road/EnemyEventManagerB.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "merge/garage/CarControl.h"
#include "merge/road/CarRank.h"
#include "merge/road/EnemyRank.h"
#include "merge/road/EventEnemy.h"
#include "services/remote/ABTestManager.h"

namespace merge {
namespace {

// Shares of the rival's way.
constexpr float kSwerveFrom = 0.1f;
constexpr float kSwerveUntil = 0.4f;
constexpr float kPassed = 0.8f;

}  // namespace

void EnemyEventManagerB::OnStart() {
    const float interval = services::ABTestManager::Instance().OvertakeCountdownTimer;
    // Two overtakes at once would drive the one rival car both ways.
    if (interval < _animDuration)
        Log::Warning("Remote value overtakeFrequency is held to {} s: an overtake takes that long, not {} s",
                     _animDuration, interval);
    // A remote value of 2 with an animation of 3 gives 3. The first overtake also waits a full
    // interval.
    currentTime = _overtakeCountdownTime = std::max(interval, _animDuration);
}

void EnemyEventManagerB::OnUpdate() {
    if (!isInGarage && ShouldResetEnemyPosition()) ResetEnemyPosition();
}

bool EnemyEventManagerB::ShouldResetEnemyPosition() {
    currentTime -= Time::Delta();
    if (currentTime > 0) return false;
    currentTime = _overtakeCountdownTime;
    return true;
}

void EnemyEventManagerB::ResetEnemyPosition() {
    // Flips between 0 and 1, so from the initial 1 the first overtake uses lane 0.
    spawnLane = 1 - spawnLane;
    enemyCarTransform->SetPosition(At(spawnPoints, spawnLane)->Position());
    const int rivalRank = CarRank::Instance().GetRank() - 1;
    _enemyCarRank->SetRank(rivalRank);
    _enemyEventEnemy->ChangeCarApperiance();

    const int curve = Count(animCurves) - 1;
    tween::Sequence(this)
        .Append(tween::Move(enemyCarTransform, tween::Axis::Z, zPos, _animDuration).Ease(At(animCurves, curve)))
        .Join(tween::Value(this, 0, _animDuration, _animDuration,
                           [this, curve](double elapsed) { TakeoverCarAnimation(static_cast<float>(elapsed), curve); })
                  .Ease(Ease::Linear))
        .OnComplete([rivalRank] {
            CarRank::Instance().UpdateRank(rivalRank);
            // Reading the rank back is what refreshes the label.
            CarRank::Instance().GetRank();
        });
}

void EnemyEventManagerB::TakeoverCarAnimation(float elapsedTime, int animationCurveRandomIndex) {
    // The same curve and time as the rival's move, so `way` is the share of the road it has
    // covered.
    const float way = At(animCurves, animationCurveRandomIndex).Evaluate(elapsedTime / _animDuration);
    if (way > kSwerveFrom && way < kSwerveUntil && !OverTaked) {
        OverTaked = true;
        if (spawnLane == 1) {
            carControl->GoRight();
        } else {
            carControl->GoLeft();
        }
    } else if (way > kPassed) {
        // Rearms the swerve for the next overtake.
        OverTaked = false;
    }
}

}  // namespace merge
