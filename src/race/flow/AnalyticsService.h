#pragma once

#include "engine/scene/Ref.h"
#include "race/Prelude.h"

namespace race {

class RaceCarController;

/// Counts what the player runs into during a race, for the report of its result.
class AnalyticsService : public Tracked {
public:
    AnalyticsService();

private:
    void OnCarFinished(RaceCarController& car, int place);

    int raceObstacleCollisionsAmount = 0;
    int raceCarsCollisionsAmount = 0;
};

}  // namespace race
