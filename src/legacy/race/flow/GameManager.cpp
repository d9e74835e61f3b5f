#include "legacy/race/flow/GameManager.h"

#include "core/DataManager.h"

namespace legacy {

void GameManager::LoadData() {
    // The first entry serves the tutorial and the race after it.
    race = std::max(core::CurrentLevel().Race - 2, 0);
}

int GameManager::GetNextRaceUpgrateCount() {
    LoadData();
    const int upgrades = GetSpesificRaceUpgradeCount(race);
    Log::Warning("GetNextRaceUpgrade {} | RaceIndex", upgrades);
    return upgrades;
}

}  // namespace legacy
