/*
 * Checks the board's arithmetic through tables of cases: the combo prize, the bin's progress after
 * time away, and the countdown's text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "merge/board/BinCountdown.h"
#include "merge/board/MergeGame.h"

namespace merge {
namespace {

TEST(ComboPrize, IsAShareOfTheBalanceHeldBetweenItsLimits) {
    // A share of 0.05 of 2019 is 100.95 and pays 100, rounded down. Of 2000 it is 100, times
    // income level 3. The upper limit of 10000 holds after the level too, even for the largest
    // balance.
    const struct {
        std::int64_t balance;
        int incomeLevel, coins;
    } cases[] = {
        {0, 1, 50},
        {2019, 1, 100},
        {2000, 3, 300},
        {1'000'000, 1, 10000},
        {std::numeric_limits<std::int64_t>::max(), 25, 10000},
    };
    for (const auto& c : cases) EXPECT_EQ(ComboPrize(0.05f, c.balance, c.incomeLevel, 50, 10000), c.coins) << c.balance;
}

TEST(BinCatchUp, TakesTheTimeAwayOffTheTimeThatWasLeft) {
    // With 30 s left of the current countdown and one more of 45, 75 s remain in all. Away for 40
    // s, the first is used up and 10 s come off the second: one left, with 35 s. At exactly 75
    // nothing is left.
    const struct {
        BinProgress saved;
        float countdown;
        double away;
        std::optional<BinProgress> expected;
    } cases[] = {
        {{2, 30}, 45, 20, {{2, 10}}},
        {{2, 30}, 45, 40, {{1, 35}}},
        {{2, 30}, 45, 74.5, {{1, 0.5f}}},
        {{2, 30}, 45, 75, {}},
        {{1, 30}, 45, 30, {}},
        {{3, 50}, 60, 130, {{1, 40}}},
        {{3, 50}, 60, 0, {{3, 50}}},
        // The countdown was shortened meanwhile: no more than one of the new is left.
        {{2, 40}, 10, 5, {{2, 5}}},
        {{0, 30}, 45, 5, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(CatchUpBin(c.saved, c.countdown, c.away), c.expected) << c.away << " s away";
}

TEST(BinCountdownText, CountsTheSecondThatHasBegun) {
    EXPECT_EQ(CountdownText(44.3f), "00:45");
    // Rounding up to 60 seconds has to carry into the minutes.
    EXPECT_EQ(CountdownText(59.5f), "01:00");
}

}  // namespace
}  // namespace merge
