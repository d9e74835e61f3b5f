#pragma once

#include "core/assets/RaceButtonSO.h"

namespace race {

struct PrizeMultipliers {
    float hard = 1;
    float extreme = 1;
    float second = 1;
    float third = 1;
};

inline bool IsWin(int place) {
    return place < 2;
}

inline bool IsPaid(int place) {
    return place >= 1 && place <= 3;
}

/// The coins for finishing in `place`. `mission` counts from 1, and is held to the list of first prizes.
int RacePrize(const std::vector<int>& firstPrizes, int mission, core::RaceButtonSO::Difficulty difficulty, int place,
              const PrizeMultipliers& multipliers);

}  // namespace race
