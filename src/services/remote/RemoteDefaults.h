#pragma once

#include <vector>

/// The lists that the game runs on when remote configuration has none.
namespace services::remote_defaults {

/// For the box and the income upgrade: each level costs three times the one before, until that would overflow.
std::vector<int> UpgradePrices();
std::vector<int> TapPrices();
std::vector<int> TilePrices();
std::vector<int> RaceRewards();

std::vector<int> ComboMinAmounts();
std::vector<int> ComboMaxAmounts();
std::vector<float> ComboMultipliers();

std::vector<int> RaceUnlockLevels();
std::vector<int> RaceTopRivals();
std::vector<int> RaceDifficulties();

/// For the idle income of a part and the factor of an income level: both equal the level.
std::vector<float> IncomeByLevel();

}  // namespace services::remote_defaults
