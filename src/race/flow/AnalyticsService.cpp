/*
 * Adds up the player's hits through event handlers and hands both totals to the analytics manager
 * when the player finishes. The counts live in this object, so it has to exist while the race
 * runs.
 */
#include "race/flow/AnalyticsService.h"

#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"
#include "race/hazards/CollisionsController.h"
#include "race/hazards/DynamicObstaclesController.h"
#include "services/analytics/ZenitManager.h"

namespace race {

AnalyticsService::AnalyticsService() {
    CollisionsController::OnCarsCollided.Add(this, [this](RaceCarController& firstCar, RaceCarController&, float) {
        if (RaceController::IsPlayer(firstCar)) ++raceCarsCollisionsAmount;
    });
    DynamicObstaclesController::OnCarHit.Add(this, [this](RaceCarController& car, DynamicObstacleView&) {
        if (RaceController::IsPlayer(car)) ++raceObstacleCollisionsAmount;
    });
    RaceController::OnCarCrossedFinishLine.Add(this, &AnalyticsService::OnCarFinished);
}

void AnalyticsService::OnCarFinished(RaceCarController& car, int) {
    // An opponent's finish neither sends nor clears the counts.
    if (!RaceController::IsPlayer(car)) return;
    // Each exchange reads a count and resets it, so 3 obstacles and 1 car are sent as 3 and 1 and
    // the next race begins at 0. Obstacles go first.
    services::ZenitManager::Instance().UpdateRaceCollisionsData(std::exchange(raceObstacleCollisionsAmount, 0),
                                                                std::exchange(raceCarsCollisionsAmount, 0));
}

}  // namespace race
