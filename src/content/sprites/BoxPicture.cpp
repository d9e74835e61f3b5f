/*
 * Draws the box for a board level as SVG text. The level's grade supplies two numbers: the shape
 * picks one of five box functions, and the trim picks what is added around the box and on its lid.
 * The level itself picks the main colour. Side ornaments are drawn before the box, so that it
 * hides their inner ends, and the topper after it.
 */
#include <array>

#include "content/sprites/BoardPictures.h"
#include "content/sprites/Motifs.h"

namespace content::sprites {
namespace {

using namespace palette;

constexpr Color kCardboard = Color::Hex(0xe8a95c);
constexpr Color kWood = Color::Hex(0xc98446);

// The lid is wider than the body, 92 against 78, and is drawn over it, so it covers the top ends
// of the body and of the upright ribbon. The strip at y = 58 is the shadow that the lid casts.
void DrawParcel(Drawing& drawing, Color color) {
    drawing.Rect(25, 52, 78, 60, 7, Solid(kCardboard));
    drawing.Rect(27, 58, 74, 8, 0, Flat(Deeper(kCardboard, 0.8f)));
    drawing.Rect(53, 52, 22, 60, 0, Solid(color, 3.5f));
    drawing.Rect(18, 35, 92, 24, 7, Solid(color));
    drawing.Rect(51, 35, 26, 24, 0, Solid(Lighter(color, 0.45f), 3.5f));
    drawing.Path("M26 42H43M57 42H70", Gloss());
    drawing.Path("M83 102V89M79 93L83 88L87 93M92 102V96", Line(Darker(kCardboard, 0.45f), kDetail));
}

void DrawCrate(Drawing& drawing, Color color) {
    drawing.Rect(25, 38, 78, 72, 3, Solid(kWood));
    drawing.Path("M45 40V108M64 40V108M83 40V108", Line(Darker(kWood, 0.45f), kDetail));
    // The brace runs from x = 34 to x = 94. The uprights, which span 23 to 36 and 92 to 105, are
    // drawn after it and cover both of its ends.
    drawing.Tube("M34 98L94 50", Lighter(kWood, 0.35f), 10, kDetail);
    drawing.Mirrored(64, [&] { drawing.Rect(28, 38, 13, 72, 2, Solid(color, 3.5f)); });
    for (const float y : {33.0f, 96.0f}) {
        drawing.Rect(19, y, 90, 17, 4, Solid(color));
        // The rails are 17 high, so y + 8.5 puts the bolts on their centre line.
        drawing.Mirrored(64, [&] { drawing.Circle(35, y + 8.5f, 2.8f, Flat(Cream, 2)); });
    }
    drawing.Path("M39 39H89", Gloss());
}

void DrawToolbox(Drawing& drawing, Color color) {
    // The handle's feet reach down to y = 50, below the lid's top edge at 47, so the lid must be
    // drawn later to hide them.
    drawing.Tube("M42 50V40Q42 34 48 34H80Q86 34 86 40V50", kChrome, 6);
    drawing.Rect(20, 66, 88, 46, 7, Solid(Deeper(color, 0.3f)));
    drawing.Path("M16 74V62L28 47H100L112 62V74Z", Solid(color));
    drawing.Path("M24 62L32 54H94", Gloss());
    // The clasps run from y = 66 to 84 and so bridge the seam between lid and body at 74.
    drawing.Mirrored(64, [&] { drawing.Rect(22, 66, 12, 18, 3, Solid(kChrome, 3)); });
    drawing.Circle(64, 92, 13, Solid(Cream, 3));
    DrawBolt(drawing, {.x = 64, .y = 92, .scale = 0.68f}, Flat(Ink));
}

void DrawChest(Drawing& drawing, Color color) {
    drawing.Path("M20 70H108L103 112H25Z", Solid(Deeper(color, 0.4f)));
    drawing.Path("M18 72Q16 33 46 33H82Q112 33 110 72Z", Solid(color));
    drawing.Path("M50 41H78", Gloss(3.5f));
    drawing.Mirrored(64, [&] { drawing.Path("M18 33Q36 35 36 70L34 112H23L25 70Q25 42 18 33Z", Solid(Gold, 3)); });
    // This band covers the seam where the lid meets the body, and crosses the straps, so it
    // follows both.
    drawing.Rect(15, 66, 98, 11, 4, Solid(Gold, 3.5f));
    drawing.Path("M52 60H76V82L64 92L52 82Z", Solid(Cream, 3.5f));
    drawing.Circle(64, 71, 4, Flat(Ink));
    drawing.Path("M64 71V80", Line(Ink, 4));
}

void DrawCapsule(Drawing& drawing, Color color) {
    drawing.Path("M42 32H86L108 54V92L86 114H42L20 92V54Z", Solid(color));
    drawing.Path("M28 56L45 39H82", Gloss(3.5f));
    drawing.Rect(17, 65, 94, 16, 5, Solid(kRubber, 3.5f));
    drawing.Path("M25 73H103", Line(Cyan, 4));
    drawing.Path("M48 104H80", Line(Darker(color, 0.5f), 4));
    // The dial shares the capsule's centre at (64, 73) and interrupts the light strip drawn before
    // it.
    drawing.Circle(64, 73, 22, Solid(kChrome, 3.5f));
    drawing.Circle(64, 73, 15, Solid(Blue, kDetail));
    drawing.Star(64, 74, 11, Flat(White));
}

/// What stands on the lid: nothing, a bow, a star, a gem, a crown.
void DrawTopper(Drawing& drawing, Color color, int trim) {
    // The toppers stand at fixed heights. That works because the five boxes all have their top
    // edge between y = 32 and 35; a new box has to keep to that too.
    if (trim == 1) {
        drawing.Mirrored(64, [&] { drawing.Path("M0 35Q12 10 26 17Q36 34 0 37Z", Solid(color, 4)); });
        // The knot hides the seam where the two loops of the bow meet on the axis.
        drawing.Circle(64, 34, 7, Solid(color, 3.5f));
    }
    if (trim == 2) drawing.Star(64, 25, 20, Solid(Gold, 4));
    if (trim == 3) {
        drawing.Path("M53 10H75L84 22L64 42L44 22Z", Solid(Cyan, 4));
        drawing.Path("M48 22H80M58 13L56 22L64 37L72 22L70 13", Gloss(2));
    }
    if (trim == 4) {
        drawing.Path("M45 39L39 12L53 22L64 6L75 22L89 12L83 39Z", Solid(Gold, 4));
        drawing.Circle(64, 29, 4.5f, Flat(Red, 2));
    }
}

}  // namespace

std::string BoxPicture(int level) {
    // Indexed by `grade.shape`, so the order matters. The functions must share one signature for
    // the array's type to be deduced.
    constexpr std::array kShapes = {DrawParcel, DrawCrate, DrawToolbox, DrawChest, DrawCapsule};
    const Grade grade(level);
    // Levels count from 1 and the paints from 0, so level 1 takes the first paint.
    const Color color = BodyPaints.at(level - 1);

    Drawing drawing;
    // A bare box has nothing on its lid, so it rises to stay in the middle of its tile.
    drawing.Group({.y = grade.trim == 0 ? -8.0f : 0.0f}, [&] {
        DrawGroundShadow(drawing, 113, 46);
        drawing.Mirrored(64, [&] {
            // These handles start 38 from the axis, at x = 26 and 102, just inside most of the
            // boxes drawn over them.
            if (grade.trim == 3) drawing.Tube("M38 66Q55 64 55 78T38 90", Gold, 5, 3);
            if (grade.trim == 4) DrawFeathers(drawing, {.x = 35, .y = 54, .turn = -16, .scale = 1}, White);
        });
        kShapes.at(grade.shape)(drawing, color);
        DrawTopper(drawing, color, grade.trim);
    });
    DrawTopTrimSparkles(drawing, grade);
    return drawing.Text();
}

}  // namespace content::sprites
