#pragma once

#include <vector>

#include "core/base/MonoSingleton.h"
#include "legacy/Prelude.h"

namespace legacy {

/// What each of the older races asks of the player's car.
class GameManager : public core::MonoSingleton<GameManager> {
public:
    std::vector<int> minRaceSpeeds;
    std::vector<int> minRaceUpgrates;
    /// The next race's index in both.
    int race = 0;

    void LoadData();
    int GetNextRaceMph() const { return At(minRaceSpeeds, race); }
    int GetNextRaceUpgrateCount();
    int GetSpesificRaceUpgradeCount(int raceIndex) const { return At(minRaceUpgrates, raceIndex); }

private:
    void OnStart() override { LoadData(); }
};

}  // namespace legacy
