#pragma once

#include <deque>

#include "engine/config/ConfigAsset.h"

namespace core {

/// The races of the progression. A race's index is the number of races won before it.
struct RaceButtonSO : engine::ConfigAsset {
    enum class Difficulty { Normal, Hard, Extream };
    BOOST_DESCRIBE_NESTED_ENUM(Difficulty, Normal, Hard, Extream)

    /// The car level that unlocks each race; 0 for one that is not locked.
    std::vector<int> raceUnlockLevels;
    /// The car level of each race's strongest rival.
    std::vector<int> raceTopRivals;
    std::vector<Difficulty> raceDifficulties;
    std::deque<bool> raceLocks;

    /// Past the end of the list, its first entry.
    int GetUnlockLevel(int raceIndex) const;
    bool GetIsRaceLocked(int raceIndex) const { return GetUnlockLevel(raceIndex) != 0; }
    /// Past the end of the list, its last entry.
    int GetTopRivals(int raceIndex) const;
    /// The list repeats.
    Difficulty GetDifficulty(int raceIndex) const;

    /// Whether `carLevel` is exactly that of the next race's lock, or of its top rival.
    bool CheckLevelUnlocked(int carLevel) const;
    bool CheckTopRivalReached(int carLevel) const;

protected:
    void OnLoaded() override;
};
BOOST_DESCRIBE_STRUCT(RaceButtonSO, (), (raceUnlockLevels, raceTopRivals, raceDifficulties, raceLocks))

}  // namespace core
