/*
 * Looks up the colours of a city's race tracks in a constant table with one row per city.
 */
#include "content/models/track/Countryside.h"

#include "content/models/world/City.h"

namespace content {

const Countryside& CountrysideOf(int city) {
    constexpr auto hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
    // Rows are found by city number, so they must follow the order of the cities. Each gives land,
    // cliff, floor, steel and accent, in the order of the struct.
    static constexpr Countryside kAll[kCityCount] = {
        {hex(0x7fd46a), hex(0xe3cfa6), hex(0x22b4e6), hex(0xf2493f), hex(0xffffff)},
        {hex(0xf2c078), hex(0xd9783f), hex(0x2fc4c0), hex(0x19a9b0), hex(0xffc531)},
        {hex(0xeef5ff), hex(0x8594b8), hex(0x6cc4ee), hex(0xd6403a), hex(0xfff6e3)},
        {hex(0x96dc74), hex(0xb7aec4), hex(0x62cfdc), hex(0xee4a4a), hex(0xffd6ea)},
        {hex(0x2e2a5e), hex(0x231f4d), hex(0x1c1a5c), hex(0xff4fd0), hex(0x35e6ff)},
    };
    return At(kAll, city);
}

}  // namespace content
