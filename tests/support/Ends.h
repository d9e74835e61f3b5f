#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"

/// A row of numbers that the game writes and reads back, for the tests of those round trips.
struct Ends {
    int whole = 0;
    std::int64_t count = 0;
    float real = 0;
    double precise = 0;
};
BOOST_DESCRIBE_STRUCT(Ends, (), (whole, count, real, precise))

/// Both ends of each type, its smallest numbers above 0 with either sign, -0, and a float whose shortest text is
/// nearer another float once it is read as a double.
std::vector<Ends> NumbersAtTheEnds();

/// Every number with its bits, so that two rows are equal as text only when they are to the bit: -0 is not 0.
std::string Exactly(const Ends& ends);
