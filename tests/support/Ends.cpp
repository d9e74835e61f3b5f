/*
 * Gives rows of extreme numbers and a text form that tells any two of them apart by their bits.
 */
#include "support/Ends.h"

#include <fmt/format.h>

#include <bit>
#include <limits>

std::vector<Ends> NumbersAtTheEnds() {
    using Int = std::numeric_limits<int>;
    using Count = std::numeric_limits<std::int64_t>;
    using Float = std::numeric_limits<float>;
    using Double = std::numeric_limits<double>;
    // 2^53 + 1 is the first whole number above 0 that a double can't hold, so a count that passes
    // through one comes back as 2^53.
    return {
        {Int::lowest(), Count::lowest(), Float::max(), Double::max()},
        {Int::max(), Count::max(), Float::lowest(), Double::lowest()},
        {-1, Count::max() - 1, Float::min(), Double::min()},
        {1, (std::int64_t{1} << 53) + 1, -Float::min(), -Double::min()},
        {0, 0, Float::denorm_min(), Double::denorm_min()},
        {0, 0, -Float::denorm_min(), -Double::denorm_min()},
        {0, 0, -0.0f, -0.0},
        // 7.038531e-26, which read as a double lies just midway between this float and the next, and so rounds to that.
        {0, 0, std::bit_cast<float>(0x15ae43fdu), 0.1},
    };
}

// The padded hex shows -0.0f as 80000000 and 0 as 00000000.
std::string Exactly(const Ends& ends) {
    return fmt::format("{} {} {} ({:08x}) {} ({:016x})", ends.whole, ends.count, ends.real,
                       std::bit_cast<std::uint32_t>(ends.real), ends.precise,
                       std::bit_cast<std::uint64_t>(ends.precise));
}
