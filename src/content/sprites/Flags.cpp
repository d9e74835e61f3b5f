/*
 * Builds a flag as SVG text from a row in one of two tables, picked by index. A row pairs a
 * pattern with an emblem, both path strings about the field's centre, so a new flag needs no new
 * drawing code. Picture stacks field, pattern, emblem, sheen and frame in that order.
 */
#include "content/sprites/Flags.h"

#include <array>

#include "content/sprites/Motifs.h"

namespace content::sprites {
namespace {

using namespace palette;

// Patterns and emblems are path data on a field 84 wide and 56 high, about its centre.
constexpr std::string_view kBend = "M-42 28V12L20 -28H42V-12L-20 28Z";
constexpr std::string_view kWaves = "M-42 10Q-31 0 -21 10T0 10T21 10T42 10V28H-42Z";
constexpr std::string_view kZigzag = "M-42 -28H-18L-6 -14L-18 0L-6 14L-18 28H-42Z";
constexpr std::string_view kQuarters = "M-42 -28H0V28H42V0H-42Z";
// The outline crosses itself at the centre, which leaves one triangle on the left edge and one on
// the right.
constexpr std::string_view kHourglass = "M-42 -28L42 28V-28L-42 28Z";
constexpr std::string_view kRails = "M-42 -22H42V-14H-42ZM-42 14H42V22H-42Z";
constexpr std::string_view kPeaks = "M-42 28V16L-24 -4L-12 8L6 -16L42 22V28Z";
constexpr std::string_view kDunes = "M-42 28V14Q-20 -2 2 12Q22 0 42 8V28Z";
constexpr std::string_view kSkyline = "M-42 28V4H-32V-8H-20V10H-10V-18H4V2H14V-6H28V8H42V28Z";
// The arc ends 0.1 beside its start because SVG leaves out an arc whose two ends coincide.
constexpr std::string_view kDisc = "M0 -12A12 12 0 1 0 0.1 -12Z";
constexpr std::string_view kDiamond = "M0 -15L13 0L0 15L-13 0Z";
constexpr std::string_view kSpark = "M0 -15L4 -4L15 0L4 4L0 15L-4 4L-15 0L-4 -4Z";
constexpr std::string_view kSail = "M1 -16L14 6H1ZM-2 -10V6H-12ZM-14 9H15L9 16H-9Z";
constexpr std::string_view kBlossom =
    "M-5 -6C-13 -22 13 -22 5 -6C17 -19 25 6 7 3C23 11 2 26 0 8C-2 26 -23 11 -7 3C-25 6 -17 -19 -5 -6Z";

struct Flag {
    Color field;
    std::string_view pattern;
    Color patternColor;
    std::string_view emblem;
    Color emblemColor;
    // Offset from the field's centre. Both country flags with waves use -9 in y: the emblem's
    // lowest tip then lies at 15 - 9 = 6, above the wave's line at 10.
    glm::vec2 emblemAt{0};
};

const std::array<Flag, 12> kCountries = {{
    {Violet, kBend, Gold, kSpark, White},
    {Orange, kWaves, Navy, kDiamond, Cream, {0, -9}},
    {Cyan, kZigzag, Violet, kDisc, White, {17, 0}},
    {Green, kQuarters, Cream, kDiamond, Orange},
    {Gold, kHourglass, Pink, kDisc, Navy},
    {Navy, kRails, Mint, kSpark, Gold},
    {Red, kPeaks, Navy, kSpark, Cream, {-25, -12}},
    {Cream, kBend, Green, kDisc, Violet},
    {Pink, kWaves, White, kSpark, Navy, {0, -9}},
    {Blue, kQuarters, Orange, kDisc, White},
    {Gold, kZigzag, Navy, kDiamond, Red, {17, 0}},
    {Mint, kHourglass, Slate, kSpark, White},
}};

const std::array<Flag, 5> kCities = {{
    {Cyan, kWaves, Color::Hex(0x1f6fe0), kSail, White, {0, -7}},
    {Color::Hex(0xffd98a), kDunes, Color::Hex(0xd96a24), kDisc, Red, {2, -10}},
    {Color::Hex(0x4f86d8), kPeaks, White, kSpark, Cream, {-25, -13}},
    {Color::Hex(0xff86bd), kRails, Cream, kBlossom, White},
    {Color::Hex(0x3a1f8a), kSkyline, Color::Hex(0xff45c8), kSpark, Cyan, {24, -13}},
}};

std::string Picture(const Flag& flag) {
    Drawing drawing(96, 68, 1.5f);
    drawing.Group({.x = 48, .y = 34}, [&] {
        drawing.Rect(-42, -28, 84, 56, 0, Flat(flag.field));
        drawing.Path(flag.pattern, Flat(flag.patternColor));
        drawing.Group({.x = flag.emblemAt.x, .y = flag.emblemAt.y},
                      [&] { drawing.Path(flag.emblem, Flat(flag.emblemColor)); });
        drawing.Path("M-42 -28H42V-20Q0 -20 -42 -6Z", Flat(White.WithAlpha(0.2f)));
        // Comes last to hide the field's square corners. The line reaches 3 to either side of its
        // path, and at a corner radius of 8 that still covers the corner at 42, 28.
        drawing.Rect(-43, -29, 86, 58, 8, Line(Ink, 6));
    });
    return drawing.Text();
}

}  // namespace

std::string FlagPicture(int index) {
    // An index outside the table, a negative one included, makes at() throw std::out_of_range, so
    // the ranges in Sprites.cpp must match the table sizes.
    return Picture(kCountries.at(index));
}

std::string CityFlagPicture(int index) {
    return Picture(kCities.at(index));
}

}  // namespace content::sprites
