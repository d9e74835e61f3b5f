/*
 * Holds the small drawings that several pictures share. Those that take a Placement draw about the
 * origin inside a group, so one path serves at different positions, turns and sizes. The ground
 * shadow and the top-trim sparkles have fixed places instead, the shadow centred on x = 64.
 */
#include "content/sprites/Motifs.h"

namespace content::sprites {

using namespace palette;

void DrawFlame(Drawing& drawing, const Placement& placement, Color color) {
    drawing.Group(placement, [&] {
        drawing.Path("M0 2Q-13 -2 -9 -19L-5 -14Q-6 -23 1 -30Q2 -21 6 -16L9 -20Q13 -2 0 2Z", Flat(color, 3));
        drawing.Path("M0 0Q-8 -5 0 -17Q8 -5 0 0Z", Flat(Color::Hex(0xfff3a8)));
    });
}

void DrawFeathers(Drawing& drawing, const Placement& placement, Color color) {
    drawing.Group(placement, [&] {
        drawing.Path("M0 -4Q12 -10 30 -24Q32 -10 23 -5Q27 3 16 7Q15 15 0 14Z", Solid(color, 3.5f));
        drawing.Path("M23 -5L11 1M16 7L7 8", Line(Ink, 2));
    });
}

void DrawBolt(Drawing& drawing, const Placement& placement, const Style& style) {
    drawing.Group(placement, [&] { drawing.Path("M4 -14L-9 3H-1L-4 14L9 -3H1Z", style); });
}

void DrawSparkle(Drawing& drawing, float x, float y, float radius) {
    drawing.Group({.x = x, .y = y}, [&] { drawing.Polygon(StarPoints(4, radius, radius * 0.4f), Solid(Gold, 2)); });
}

void DrawGroundShadow(Drawing& drawing, float y, float halfWidth) {
    drawing.Ellipse(64, y, halfWidth, 6, Flat(Ink.WithAlpha(0.18f)));
}

void DrawTopTrimSparkles(Drawing& drawing, Grade grade) {
    // Trims count from 0, so 4 is the fifth: levels 5, 10, 15, 20 and 25 get sparkles.
    if (grade.trim < 4) return;
    DrawSparkle(drawing, 116, 15, 10);
    DrawSparkle(drawing, 99, 8, 5.5f);
}

}  // namespace content::sprites
