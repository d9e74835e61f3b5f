/*
 * Draws one engine as SVG text for a level from 0 to 25. EnginePicture splits the level into a
 * shape, which picks one of five drawing functions from a table, and a trim from 0 to 4, by which
 * that function adds or enlarges parts. What is drawn later covers what came before, so pipes and
 * flames come early and the body hides their roots. The functions share nothing but the Drawing
 * that EnginePicture creates, passes to them and turns into text at the end.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "content/sprites/BoardPictures.h"
#include "content/sprites/Motifs.h"

namespace content::sprites {
namespace {

using namespace palette;

void DrawPulley(Drawing& drawing, float x, float y, float radius, Color color) {
    drawing.Circle(x, y, radius, Solid(color, 3.5f));
    drawing.Circle(x, y, radius * 0.4f, Solid(kChrome, kDetail));
}

/// A row of `count` intake trumpets that stand on `y`.
void DrawTrumpets(Drawing& drawing, int count, float y) {
    constexpr float kPitch = 17;
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 64. Dividing by 2.0f keeps the half step that an even count
        // needs: two trumpets stand at 55.5 and 72.5, five at 30, 47, 64, 81 and 98.
        drawing.Group({.x = 64 + kPitch * (i - (count - 1) / 2.0f), .y = y}, [&] {
            drawing.Path("M-5 4V-12L-8 -20H8L5 -12V4Z", Solid(kChrome, 3.5f));
            drawing.Ellipse(0, -20, 8, 3.5f, Flat(kIron, 3));
        });
    }
}

void DrawInlineEngine(Drawing& drawing, Color color, int trim) {
    // Half the head's width: 32 at trim 0 and 44.8 at trim 4, when the head spans 19.2 to 108.8.
    // The block and its fins are derived from it, so they widen together.
    const float half = 32 + 3.2f * trim;
    drawing.Mirrored(64, [&] {
        // Inside Mirrored, x counts outwards from the middle line. At trim 4 the pipe rises at
        // 54.8 and ends at y = 60, so the flame's root at 54, 56 sits on its mouth.
        if (trim == 4) DrawFlame(drawing, {.x = 54, .y = 56, .scale = 0.7f});
        if (trim >= 2) drawing.Tube(fmt::format("M20 86H{}q8 0 8 -8V{}", half + 2, 84 - 6 * trim), kChrome, 7);
    });
    DrawTrumpets(drawing, trim + 1, 40);
    drawing.Rect(64 - half + 14, 96, 2 * half - 28, 15, 5, Solid(kIron));
    drawing.Polygon({{68 - half, 60}, {60 + half, 60}, {56 + half, 102}, {72 - half, 102}}, Solid(Steel));
    drawing.Mirrored(64, [&] { drawing.Path(fmt::format("M18 76H{0}M18 85H{0}", half - 10), Line(kIron, 3)); });
    drawing.Rect(64 - half, 39, 2 * half, 28, 10, Solid(color));
    drawing.Path(fmt::format("M{} 46h{}", 74 - half, 2 * half - 20), Gloss());
    // One cap under each trumpet: the 17 must stay equal to kPitch in DrawTrumpets.
    for (int i = 0; i <= trim; ++i) drawing.Circle(64 + 17 * (i - trim / 2.0f), 57, 3.2f, Flat(Cream, 2));
    DrawPulley(drawing, 64, 85, 13, color);
}

void DrawVeeEngine(Drawing& drawing, Color color, int trim) {
    // Drawn before the box at y = 24 to 39, which hides the trumpets' feet at y = 33.
    if (trim >= 3) DrawTrumpets(drawing, 2, 29);
    if (trim >= 1) {
        drawing.Rect(55, 36, 18, 36, 2, Solid(kIron));
        drawing.Rect(45, 24, 38, 15, 7, Solid(kChrome));
    }
    drawing.Mirrored(64, [&] {
        if (trim == 4) DrawFlame(drawing, {.x = 50, .y = 100, .turn = 155, .scale = 0.75f});
        if (trim >= 2) drawing.Tube("M28 72Q46 72 48 96", kChrome, 9);
        drawing.Group({.y = 88, .turn = 36}, [&] {
            drawing.Rect(-14, -50, 28, 44, 2, Solid(kIron));
            for (const float y : {-30.0f, -40.0f}) drawing.Rect(-18, y, 36, 8, 4, Solid(kChrome, 3));
            drawing.Rect(-19, -64, 38, 23, 8, Solid(color));
            drawing.Path("M-10 -57H10", Gloss());
        });
    });
    drawing.Rect(42, 100, 44, 13, 5, Solid(kIron));
    drawing.Circle(64, 86, 23, Solid(Steel));
    DrawPulley(drawing, 64, 86, 14, color);
}

void DrawBlownEngine(Drawing& drawing, Color color, int trim) {
    drawing.Mirrored(64, [&] {
        if (trim == 4) DrawFlame(drawing, {.x = 50, .y = 54, .turn = 10, .scale = 0.9f});
        // Trims 1 to 3 add one pipe each, 15 higher than the last; trim 4 keeps three and adds the
        // flame. The third pipe starts at 24, 70 and ends at 50, 56, just under the flame's root.
        for (int pipe = 0; pipe < std::min(trim, 3); ++pipe)
            drawing.Tube(fmt::format("M24 {}q24 6 {} -14", 100 - 15 * pipe, 30 - 2 * pipe), kChrome, 7);
    });
    drawing.Path("M30 66H98L92 100L82 114H46L36 100Z", Solid(Steel));
    drawing.Mirrored(64, [&] {
        drawing.Group({.x = 26, .y = 68, .turn = 24}, [&] {
            drawing.Rect(-17, -12, 34, 24, 7, Solid(color));
            drawing.Path("M-9 -5H9", Gloss());
        });
    });
    drawing.Rect(45, 36, 38, 34, 7, Solid(kChrome));
    // The belt touches the sides of both pulleys, 9 and 13 either side of x = 64. They are drawn
    // after it and cover its ends.
    drawing.Path("M55 56L51 96H77L73 56", Line(Ink, 5));
    DrawPulley(drawing, 64, 56, 9, kIron);
    DrawPulley(drawing, 64, 95, 13, color);

    // Integer division adds a port at trims 1 and 3, giving 1, 2, 2, 3, 3. Three ports stand at
    // 42, 64 and 86 in a box from 25 to 103.
    const int ports = 1 + (trim + 1) / 2;
    const float half = 11.0f * ports + 6;
    drawing.Rect(64 - half, 11, 2 * half, 29, 8, Solid(color));
    for (int i = 0; i < ports; ++i) {
        const float x = 64 + 22 * (i - (ports - 1) / 2.0f);
        drawing.Rect(x - 8, 18, 16, 15, 3, Flat(Navy, kDetail));
        drawing.Path(fmt::format("M{} 23h10m-10 5h10", x - 5), Line(kChrome, 2));
    }
}

/// A turbocharger's snail shell about the origin, with its outlet to the right.
void DrawSnail(Drawing& drawing, Color color) {
    drawing.Path("M0 -40H44V-14H33Q44 12 22 31Q0 46 -24 31Q-46 12 -36 -16Q-26 -40 0 -40Z", Solid(color));
    drawing.Rect(40, -44, 11, 34, 4, Solid(kChrome));
    drawing.Path("M-29 -14Q-20 -33 0 -33H32", Gloss(3.5f));
    drawing.Circle(0, 0, 25, Solid(kChrome, 3.5f));
    drawing.Circle(0, 0, 18, Flat(Navy, kDetail));
    drawing.Around(7, [&] { drawing.Path("M0 0Q-7 -9 0 -16L7 -14Q0 -9 0 0Z", Flat(Mist)); });
    drawing.Circle(0, 0, 5, Solid(Gold, 2));
}

void DrawTurboEngine(Drawing& drawing, Color color, int trim) {
    if (trim >= 1) {
        drawing.Tube("M44 36L36 20", kIron, 6);
        drawing.Group({.x = 33, .y = 17, .turn = -26}, [&] { drawing.Rect(-14, -7, 28, 15, 6, Solid(Red)); });
    }
    if (trim >= 2) drawing.Tube("M36 92Q12 100 12 72V58", kChrome, 10);
    if (trim == 4) DrawFlame(drawing, {.x = 104, .y = 39, .turn = 90, .scale = 0.68f}, Cyan);
    if (trim >= 3) drawing.Group({.x = 94, .y = 88, .turn = 10, .scale = 0.52f}, [&] { DrawSnail(drawing, color); });
    drawing.Rect(36, 96, 46, 17, 5, Solid(kIron));
    // From trim 3 the main shell moves left by 5 to make room for the small one, which is drawn
    // first so that this one overlaps it.
    drawing.Group({.x = trim < 3 ? 60.0f : 55.0f, .y = 65}, [&] { DrawSnail(drawing, color); });
}

void DrawJetEngine(Drawing& drawing, Color color, int trim) {
    drawing.Group({.x = 70, .y = 56, .turn = 45}, [&] {
        DrawFlame(drawing, {.y = 38, .turn = 180, .scale = 0.9f + 0.11f * trim}, trim % 2 == 0 ? Cyan : Orange);
        drawing.Mirrored(0, [&] {
            if (trim >= 1) drawing.Path("M20 0L43 26V42L16 28Z", Solid(trim == 4 ? Cream : kChrome));
            if (trim >= 3) {
                if (trim == 4) DrawFlame(drawing, {.x = 36, .y = 16, .turn = 180, .scale = 0.8f}, Cyan);
                drawing.Path("M28 16V-10Q36 -32 44 -10V16Z", Solid(color, 4));
            }
        });
        drawing.Path("M-20 22H20L14 41H-14Z", Solid(kIron));
        drawing.Path("M-27 -32Q-33 0 -21 27H21Q33 0 27 -32Z", Solid(color));
        drawing.Path("M-21 -14Q-21 2 -17 16", Gloss(3.5f));
        drawing.Circle(0, 5, 12, Solid(Cyan, 3.5f));
        // The turn of -45 cancels the group's 45, so the bolt stands upright in the picture.
        DrawBolt(drawing, {.y = 5, .turn = -45, .scale = 0.6f}, Flat(White));
        drawing.Ellipse(0, -32, 28, 14, Solid(kChrome));
        drawing.Ellipse(0, -32, 20, 8.5f, Flat(Navy));
        drawing.Path("M-17 -32H17M-12 -37L12 -27M12 -37L-12 -27", Line(Steel, 2));
        drawing.Path(trim >= 2 ? "M-9 -31Q-8 -46 0 -60Q8 -46 9 -31Q0 -25 -9 -31Z" : "M-7 -31Q0 -48 7 -31Q0 -26 -7 -31Z",
                     Solid(Gold, 3.5f));
    });
}

}  // namespace

std::string EnginePicture(int level) {
    // The order is Grade's shape number. Level 13 gives 12 / 5 = 2 and 12 % 5 = 2: the blown
    // engine with two pipes and two ports. Level 26 would give shape 5, for which at() throws
    // std::out_of_range.
    constexpr std::array kShapes = {DrawInlineEngine, DrawVeeEngine, DrawBlownEngine, DrawTurboEngine, DrawJetEngine};
    const Grade grade(level);
    Drawing drawing;
    DrawGroundShadow(drawing, 115, 40);
    kShapes.at(grade.shape)(drawing, ColorOfLevel(BodyPaints, level), grade.trim);
    DrawTopTrimSparkles(drawing, grade);
    return drawing.Text();
}

}  // namespace content::sprites
