/*
 * Builds the fallback lists afresh on each call. Padded brings short lists to the length that
 * their users index: 25 levels, 18 tiles or 30 races.
 */
#include "services/remote/RemoteDefaults.h"

#include <numeric>

namespace services::remote_defaults {
namespace {

constexpr std::size_t kLevels = 25;
constexpr std::size_t kTilesForSale = 18;
constexpr std::size_t kRaces = 30;

/// `list`, with `filler` up to that length.
std::vector<int> Padded(std::vector<int> list, std::size_t length, int filler) {
    // resize would also cut a longer list, so `length` must be at least the list's own.
    list.resize(length, filler);
    return list;
}

}  // namespace

std::vector<int> UpgradePrices() {
    // This is 500 times 3 to the 13th, so the loop lands on it exactly, with 15 entries, and
    // padding adds ten more. Another tripling would give 2391484500, beyond a 32-bit int.
    constexpr int kHighest = 797'161'500;
    std::vector<int> prices{0, 500};
    while (prices.back() < kHighest) prices.push_back(prices.back() * 3);
    return Padded(prices, kLevels, kHighest);
}

std::vector<int> TapPrices() {
    return {0, 500, 1500, 4500, 13500};
}

std::vector<int> TilePrices() {
    // Eight prices are given, and the other ten are 50000.
    return Padded({200, 2000, 5000, 10000, 10000, 20000, 30000, 40000}, kTilesForSale, 50000);
}

std::vector<int> RaceRewards() {
    return {500,     500,     500,     500,     750,     1250,    750,     750,     1000,    1500,
            3000,    3000,    3500,    5000,    4500,    25000,   100000,  250000,  350000,  500000,
            500000,  1500000, 1000000, 1000000, 1500000, 5000000, 2000000, 2000000, 2000000, 5000000,
            2000000, 2000000, 2000000, 5000000, 2000000, 2000000, 2000000, 5000000, 5000000, 5000000};
}

std::vector<int> ComboMinAmounts() {
    return std::vector<int>(kLevels, 50);
}

std::vector<int> ComboMaxAmounts() {
    return std::vector<int>(kLevels, 10000);
}

std::vector<float> ComboMultipliers() {
    return std::vector<float>(kLevels, 0.05f);
}

std::vector<int> RaceUnlockLevels() {
    // Only the first race has level 6; the other 29 entries are 0.
    return Padded({6}, kRaces, 0);
}

std::vector<int> RaceTopRivals() {
    return {6,  8,  10, 14, 16, 18, 20, 24, 26, 28, 30, 34, 36, 38, 40,
            44, 46, 48, 50, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74};
}

std::vector<int> RaceDifficulties() {
    // Twenty entries are given, and the last ten are 0.
    return Padded({0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 2}, kRaces, 0);
}

std::vector<float> IncomeByLevel() {
    std::vector<float> income(kLevels);
    // Entry 0 is 1 and entry 24 is 25, so the index is the level less one.
    std::iota(income.begin(), income.end(), 1.f);
    return income;
}

}  // namespace services::remote_defaults
