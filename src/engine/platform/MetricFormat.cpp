/*
 * Shortens large integers for display, scaling them in whole-number arithmetic and using floating
 * point just for the final text.
 */
#include "engine/platform/MetricFormat.h"

#include <fmt/core.h>

namespace engine {

std::string FormatMetric(std::int64_t number) {
    const auto bits = static_cast<std::uint64_t>(number);
    // Unsigned negation gives even the lowest int64_t its size, 2^63, where -number would
    // overflow.
    const std::uint64_t size = number < 0 ? 0 - bits : bits;
    if (size < 1000) return std::to_string(number);

    const char* symbol = "kMGTPE";
    std::uint64_t unit = 1000;
    // Tests the rounded amount: 999999 would round to 1000k, so it moves on and becomes 1M.
    for (; HundredthsOf(size, unit) >= 1000 * 100; unit *= 1000) ++symbol;
    const double amount = static_cast<double>(HundredthsOf(size, unit)) / 100;
    return fmt::format("{}{}", number < 0 ? -amount : amount, *symbol);
}

std::uint64_t HundredthsOf(std::uint64_t number, std::uint64_t unit) {
    const std::uint64_t hundredth = unit / 100;
    return number / hundredth + (number % hundredth * 2 >= hundredth ? 1 : 0);
}

}  // namespace engine
