/*
 * Checks that the performance factor is 0.9 at equal levels, moves by 0.05 a level and stays
 * between 0.5 and 1.5.
 */
#include "core/assets/AIConfig.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(AIConfig, PerformanceFollowsTheLevelGapWithinItsBounds) {
    // Level 24 against 20 gives 0.9 + 4 * 0.05 = 1.1. The smallest int minus 20 does not fit an
    // int, yet must end at the lower bound.
    const struct {
        int carLevel;
        float factor;
    } cases[] = {{20, 0.9f}, {24, 1.1f}, {18, 0.8f}, {10, 0.5f}, {33, 1.5f}, {std::numeric_limits<int>::min(), 0.5f}};
    const AIConfig config;
    for (const auto& c : cases)
        EXPECT_NEAR(config.GetCarPerformanceForLevel(c.carLevel, 20), c.factor, 1e-5) << c.carLevel;
    EXPECT_EQ(config.GetCarPerformanceForLevel(32, 20), 1.4999995f);
}

}  // namespace
}  // namespace core
