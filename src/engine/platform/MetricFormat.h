#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A number with an SI symbol and up to two decimals: "999", "1.5k", "1.23M", "2G".
std::string FormatMetric(std::int64_t number);

/// How many hundredths of `unit` there are in `number`, halves rounded up. `unit` is a multiple of 100.
std::uint64_t HundredthsOf(std::uint64_t number, std::uint64_t unit);

}  // namespace engine
