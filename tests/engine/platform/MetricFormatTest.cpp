/*
 * Checks short number texts: 999999 rounds to 1000k, which must carry on to 1M.
 */
#include "engine/platform/MetricFormat.h"

#include <gtest/gtest.h>

TEST(MetricFormat, ShowsUpToTwoDecimalsAndASymbol) {
    // INT64_MIN has no positive counterpart in 64 bits, so dropping its sign takes care.
    const struct {
        std::int64_t number;
        const char* text;
    } cases[] = {
        {999, "999"},   {1000, "1k"},     {1125, "1.13k"},         {1500, "1.5k"},
        {999999, "1M"}, {-2500, "-2.5k"}, {2'500'000'000, "2.5G"}, {INT64_MIN, "-9.22E"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::FormatMetric(c.number), c.text);
}
