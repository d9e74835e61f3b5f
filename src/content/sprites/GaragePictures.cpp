/*
 * Draws the cells for paints, stickers and underglows as SVG text on a canvas of 128 by 88. Paints
 * and underglows show the same small car through DrawCellCar, while a sticker is drawn flat on a
 * tilted swatch by a function from a table. In all three the index selects a row with at(), which
 * throws std::out_of_range beyond the list.
 */
#include "content/sprites/GaragePictures.h"

#include <array>

#include "content/sprites/CarProfile.h"

namespace content::sprites {
namespace {

using namespace palette;

// Level 6 is shape 1 at trim 0, since 5 / 5 = 1 and 5 % 5 = 0.
constexpr Grade kCoupe(6);

Drawing CellDrawing() {
    return Drawing(128, 88);
}

void DrawCellCar(Drawing& drawing, Color paint, const std::function<void()>& livery = {}) {
    // Moves the car up by 21 to suit the lower cell; the shadows at y = 74 and the glows at 68 are
    // placed to match.
    drawing.Group({.y = -21}, [&] { DrawCar(drawing, {.grade = kCoupe, .paint = paint, .livery = livery}); });
}

// Each sticker is drawn about the origin, on a swatch 96 wide and 64 high.

void DrawNoSticker(Drawing& drawing) {
    drawing.Tube("M0 -20A20 20 0 1 0 0.1 -20ZM-14 -14L14 14", Mist, 5, kDetail);
}

void DrawStripes(Drawing& drawing) {
    drawing.Path("M-6 -32H10L-14 32H-30ZM16 -32H32L8 32H-8Z", Flat(White, kDetail));
}

void DrawFlames(Drawing& drawing) {
    // The turn follows the side, about 8.3 degrees either way, so the outer flames lean apart. The
    // large one comes last and overlaps them.
    for (const float x : {-25.0f, 25.0f}) DrawFlame(drawing, {.x = x, .y = 25, .turn = x / 3, .scale = 1.3f}, Red);
    DrawFlame(drawing, {.y = 25, .scale = 1.75f});
}

void DrawBigBolt(Drawing& drawing) {
    DrawBolt(drawing, {.turn = 25, .scale = 2.1f}, Solid(Gold, 1.5f));
}

void DrawChecker(Drawing& drawing) {
    // Eight columns of 12 fill the swatch's width of 96 exactly. Three rows reach from -18 to 18,
    // which keeps the squares clear of the rounded corners.
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 3; ++row)
            drawing.Rect(12 * column - 48, 12 * row - 18, 12, 12, 0, Flat((column + row) % 2 == 0 ? White : Ink));
}

void DrawStars(Drawing& drawing) {
    drawing.Star(-12, 2, 23, Solid(Gold, 3));
    drawing.Star(25, -12, 13, Solid(White, kDetail));
    drawing.Star(27, 16, 9, Solid(White, kDetail));
}

void DrawNumber(Drawing& drawing) {
    drawing.Circle(0, 0, 25, Flat(White, 3));
    drawing.Path("M-9 -12H10L-3 14", Line(Ink, 7));
}

void DrawTigerStripes(Drawing& drawing) {
    for (const float x : {-30.0f, -2.0f, 26.0f}) {
        drawing.Group({.x = x}, [&] {
            drawing.Path("M-7 -32H7Q8 -10 -6 10Q-2 -12 -7 -32ZM3 32H16Q18 12 14 -6Q10 16 3 32Z", Flat(Ink));
        });
    }
}

}  // namespace

std::string PaintPicture(int index) {
    Drawing drawing = CellDrawing();
    DrawGroundShadow(drawing, 74, 56);
    DrawCellCar(drawing, GaragePaints.at(index));
    // The sparkles belong to the last paint, whichever it is: a paint added to the end of the list
    // takes them over.
    if (index + 1 == std::ssize(GaragePaints)) {
        DrawSparkle(drawing, 102, 20, 10);
        DrawSparkle(drawing, 18, 20, 7);
    }
    return drawing.Text();
}

std::string StickerPicture(int index) {
    struct Sticker {
        void (*draw)(Drawing&);
        Color swatch;
    };
    static constexpr std::array<Sticker, 8> kStickers = {{
        {DrawNoSticker, kIron},
        {DrawStripes, Blue},
        {DrawFlames, kRubber},
        {DrawBigBolt, Violet},
        {DrawChecker, Red},
        {DrawStars, Blue},
        {DrawNumber, Green},
        {DrawTigerStripes, Orange},
    }};
    const Sticker& sticker = kStickers.at(index);
    Drawing drawing = CellDrawing();
    drawing.Group({.x = 64, .y = 44, .turn = -6}, [&] {
        drawing.Rect(-48, -32, 96, 64, 14, Solid(sticker.swatch, 0));
        sticker.draw(drawing);
        // The outline comes after the sticker because stripes run right up to the swatch's edge at
        // y = -32 and 32, and the line has to cover their ends.
        drawing.Rect(-48, -32, 96, 64, 14, Line(Ink, kOutline));
    });
    return drawing.Text();
}

std::string UnderglowPicture(int index) {
    const Color glow = Underglows.at(index);
    Drawing drawing = CellDrawing();
    // Index 0 stands for no glow, yet it needs a row in Underglows because the colour is read
    // first. The others get a wide glow with a small, lighter one on top in place of the shadow.
    if (index == 0) {
        DrawGroundShadow(drawing, 74, 56);
        DrawCellCar(drawing, Steel);
    } else {
        drawing.Glow(64, 68, 64, 20, glow);
        drawing.Glow(64, 67, 40, 9, Lighter(glow, 0.8f));
        DrawCellCar(drawing, kIron, [&] { drawing.Path("M46 77H82", Line(glow, 5)); });
    }
    return drawing.Text();
}

}  // namespace content::sprites
