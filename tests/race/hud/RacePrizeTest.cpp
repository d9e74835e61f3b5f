/*
 * Checks the coins for a race: the mission's first prize, times a factor for the difficulty and
 * one for the place, rounded down and held within an int.
 */
#include "race/hud/RacePrize.h"

#include "support/EngineTest.h"

using namespace race;
using enum core::RaceButtonSO::Difficulty;

using RacePrizes = EngineTest;

TEST_F(RacePrizes, FollowMissionDifficultyAndPlace) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::vector<int> firstPrizes{500, 750, 2'000'000'000};
    // Mission 2 on Hard pays 750 * 1.5 = 1125, a third place a tenth of that, 112.5, cut to 112.
    // Missions outside the list use its nearest end, even the lowest int, where subtracting 1
    // would overflow. The last case, 5,000,000,000, is capped.
    const struct {
        int mission;
        core::RaceButtonSO::Difficulty difficulty;
        int place, coins;
    } cases[] = {
        {1, Normal, 1, 500},
        {2, Hard, 1, 1125},
        {2, Hard, 2, 225},
        {2, Hard, 3, 112},
        {2, Hard, 4, 0},
        {2, Extream, 1, 1875},
        {2, Normal, 0, 0},
        {0, Normal, 1, 500},
        {-kMost - 1, Normal, 1, 500},
        {99, Normal, 1, 2'000'000'000},
        {3, Extream, 1, kMost},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RacePrize(firstPrizes, c.mission, c.difficulty, c.place, {1.5f, 2.5f, 0.2f, 0.1f}), c.coins)
            << "mission " << c.mission << ", place " << c.place;
}
