/*
 * Answers questions about a race from its index, with a separate rule in each list for an index
 * past the end. The two checks take the current car's win count as the index of its next race.
 * Loading refuses empty lists, because each of those rules still needs an entry to fall back on.
 */
#include "core/assets/RaceButtonSO.h"

#include "core/DataManager.h"

namespace core {

int RaceButtonSO::GetUnlockLevel(int raceIndex) const {
    return At(raceUnlockLevels, raceIndex < Count(raceUnlockLevels) ? raceIndex : 0);
}

int RaceButtonSO::GetTopRivals(int raceIndex) const {
    return AtOrNearest(raceTopRivals, raceIndex);
}

RaceButtonSO::Difficulty RaceButtonSO::GetDifficulty(int raceIndex) const {
    // With 3 entries, race 7 reads entry 1. The divisor is at least 1, so an empty list causes no
    // division by zero.
    return At(raceDifficulties, raceIndex % std::max(Count(raceDifficulties), 1));
}

bool RaceButtonSO::CheckLevelUnlocked(int carLevel) const {
    return carLevel == GetUnlockLevel(CurrentCar()->winedRaceCount);
}

bool RaceButtonSO::CheckTopRivalReached(int carLevel) const {
    return carLevel == GetTopRivals(CurrentCar()->winedRaceCount);
}

void RaceButtonSO::OnLoaded() {
    if (raceUnlockLevels.empty()) throw Error("raceUnlockLevels: expected at least one entry");
    if (raceTopRivals.empty()) throw Error("raceTopRivals: expected at least one entry");
    if (raceDifficulties.empty()) throw Error("raceDifficulties: expected at least one entry");
}

}  // namespace core
