/*
 * Draws trophies and combo badges from back to front and returns them as SVG text. The cup mixes
 * most of its shades from one metal colour, while the badge takes its colour, numeral and number
 * of star tips from the count.
 */
#include "content/sprites/Awards.h"

#include <array>

#include "content/sprites/Motifs.h"

namespace content::sprites {

using namespace palette;

std::string CupPicture(Color metal) {
    Drawing drawing(128, 128, 3);
    // The handles come first so that the bowl covers their upper ends, which start at 64 + 28 =
    // 92, inside its rim at 97.
    drawing.Mirrored(64, [&] { drawing.Tube("M28 28H50Q52 58 22 64", metal, 6); });
    drawing.Path("M57 74H71Q70 92 82 98H46Q58 92 57 74Z", Solid(Deeper(metal, 0.4f)));
    drawing.Path("M31 16H97Q100 78 64 80Q28 78 31 16Z", Solid(metal));
    drawing.Path("M84 22H94Q94 72 68 77Q86 60 84 22Z", Flat(Deeper(metal, 0.8f).WithAlpha(0.7f)));
    drawing.Path("M40 29Q40 48 46 60", Gloss(4.5f));
    drawing.Rect(26, 9, 76, 12, 6, Solid(Lighter(metal, 0.25f)));
    drawing.Star(64, 47, 15, {.fill = White, .line = Deeper(metal, 1), .lineWidth = 2});
    drawing.Rect(36, 97, 56, 23, 6, Solid(Slate));
    drawing.Rect(50, 104, 28, 9, 3, Solid(metal, 0));
    return drawing.Text();
}

std::string ComboPicture(int count) {
    struct Badge {
        Color color;
        std::string_view numeral;
    };
    static constexpr std::array<Badge, 4> kBadges = {{
        {Green, "M4 -12Q8 -23 19 -21Q34 -16 24 -1L5 20H29"},
        {Blue, "M5 -20H27L15 -4Q30 -3 29 9Q25 27 4 18"},
        {Violet, "M23 21V-21L2 9H31"},
        {Red, "M27 -20H9L7 -3Q29 -9 29 8Q27 27 4 18"},
    }};
    // A count of 2 takes the first badge and 5 the last; `at` throws for anything else.
    const Badge& badge = kBadges.at(count - 2);
    // Longer runs get spikier stars: 2 gives 8 tips and 5 gives 14.
    const int tips = 4 + 2 * count;

    Drawing drawing;
    drawing.Group({.x = 64, .y = 64, .turn = -8}, [&] {
        drawing.Polygon(StarPoints(tips, 61, 47), Solid(Gold));
        // Being 10 units smaller at the tips and 6 at the notches, this star leaves a gold rim
        // showing.
        drawing.Polygon(StarPoints(tips, 51, 41), Solid(badge.color, 0));
        drawing.Tube("M-30 -1L-13 19M-13 -1L-30 19", Cream, 8, 4);
        drawing.Tube(badge.numeral, White, 10, 4);
    });
    return drawing.Text();
}

}  // namespace content::sprites
