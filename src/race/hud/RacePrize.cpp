/*
 * Works out the coins for a place: the mission's first prize, scaled by difficulty and, for a paid
 * place short of a win, by place.
 */
#include "race/hud/RacePrize.h"

#include "race/Prelude.h"

namespace race {
namespace {

int Scaled(int coins, float multiplier) {
    return Saturate(static_cast<float>(coins) * multiplier);
}

}  // namespace

int RacePrize(const std::vector<int>& firstPrizes, int mission, core::RaceButtonSO::Difficulty difficulty, int place,
              const PrizeMultipliers& multipliers) {
    using enum core::RaceButtonSO::Difficulty;
    // Missions count from 1 and the list from 0. The LL widens the subtraction, so even the lowest
    // int cannot overflow.
    int base = AtOrNearest(firstPrizes, mission - 1LL);
    if (difficulty != Normal) base = Scaled(base, difficulty == Hard ? multipliers.hard : multipliers.extreme);

    if (!IsPaid(place)) return 0;
    if (IsWin(place)) return base;
    // Any paid place here other than 2 takes the third multiplier.
    const float multiplier = place == 2 ? multipliers.second : multipliers.third;
    const int prize = Scaled(base, multiplier);
    Log::Info("Prize Money : {0} | AB Multipler : {1} | Calculated : {2}", base, multiplier, prize);
    return prize;
}

}  // namespace race
