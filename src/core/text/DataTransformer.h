#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Turns remote list texts into numbers, and coin amounts into short texts and back.
class DataTransformer {
public:
    /// The numbers between ";". A piece that doesn't parse is reported on the console and skipped.
    static std::vector<int> ParseDataToInt(std::string_view input);
    static std::vector<float> ParseDataToFloat(std::string_view input);

    /// "999", "1.50K", "2.50B". Rounding never carries into the next suffix: 999999 is "1000.00K".
    static std::string ToMetric(std::int64_t number);
    /// Truncates, so "2.01K" is 2009. Throws for a text that is no number.
    static std::int64_t FromMetric(std::string_view metricValue);

    /// The amount that a price's text shows, which is what the player pays.
    static int GetRoundedPrice(int price);
};

}  // namespace core
