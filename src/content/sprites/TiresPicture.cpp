/*
 * Draws a wheel as SVG text for a level from 0 to 25. TiresPicture takes from the level a shape,
 * which sets the rim, the placement and what shows behind the wheel, and a trim, which sets the
 * tread and the number of holes, spokes or points. The wheel is built about the origin from back
 * to front: extras, rear tread, studs, front tread, rim, hub. One group then moves and scales the
 * whole to its place.
 */
#include <array>

#include "content/sprites/BoardPictures.h"
#include "content/sprites/Motifs.h"

namespace content::sprites {
namespace {

using namespace palette;

constexpr float kTyreRadius = 45;

/// The tyre's edge: slick, ribbed, blocked, saw-toothed, then slick again under studs.
void DrawTread(Drawing& drawing, int trim, const Style& style) {
    struct Tread {
        int teeth;
        std::array<glm::vec2, 4> corners;  ///< Share of one tooth's angle, and radius.
    };
    static const std::array<Tread, 3> kTreads = {{
        {20, {{{0, 43}, {0.1f, 47}, {0.6f, 47}, {0.7f, 43}}}},
        {9, {{{0, 42}, {0.06f, 51}, {0.56f, 51}, {0.62f, 42}}}},
        {11, {{{0, 42}, {0.45f, 49}, {0.9f, 53}, {0.95f, 42}}}},
    }};
    // These two trims are plain circles and must return here, because kTreads has rows for trims 1
    // to 3 alone. Trim 4 gets a radius of 43 instead of 45.
    if (trim == 0 || trim == 4) return drawing.Circle(0, 0, kTyreRadius - trim / 2.0f, style);

    const Tread& tread = kTreads.at(trim - 1);
    std::vector<glm::vec2> edge;
    // Walks round the tyre tooth by tooth; shares that rise within a tooth keep the outline from
    // crossing itself. At trim 2 a tooth takes 360 / 9 = 40 degrees, so the second one's outer
    // edge starts at 1.06 * 40 = 42.4 degrees, at radius 51.
    for (int tooth = 0; tooth < tread.teeth; ++tooth)
        for (const glm::vec2& corner : tread.corners)
            edge.push_back(Polar(corner.y, (tooth + corner.x) * 360 / tread.teeth));
    drawing.Polygon(edge, style);
}

void DrawDiscRim(Drawing& drawing, Color color, int trim) {
    drawing.Circle(0, 0, 29, Solid(color, 3.5f));
    drawing.Around(4 + trim, [&] { drawing.Circle(0, -19, 4.2f, Flat(Navy)); });
}

/// The dark well and coloured lip of an open rim, round the spokes that `drawSpokes` puts in it.
void DrawOpenRim(Drawing& drawing, Color color, float radius, const std::function<void()>& drawSpokes) {
    drawing.Circle(0, 0, radius, Solid(color, 3.5f));
    // Leaves a lip of 6 in the rim's colour. The spokes follow, since the dark well would cover
    // them.
    drawing.Circle(0, 0, radius - 6, Flat(Ink));
    drawSpokes();
}

void DrawSpokedRim(Drawing& drawing, Color color, int trim) {
    DrawOpenRim(drawing, color, 32, [&] {
        drawing.Around(3 + trim, [&] { drawing.Path("M-5 0L-6 -27H6L5 0Z", Flat(Lighter(color, 0.15f))); });
    });
}

void DrawStarRim(Drawing& drawing, Color color, int trim) {
    drawing.Circle(0, 0, 32, Solid(kChrome, 3.5f));
    drawing.Circle(0, 0, 26, Flat(Darker(color, 0.6f)));
    // The points reach 36, past the rim's 32, so they overlap the tyre. Trims 0 to 4 give four to
    // eight points.
    drawing.Polygon(StarPoints(4 + trim, 36, 16), Solid(color, 3));
}

void DrawTurbineRim(Drawing& drawing, Color color, int trim) {
    DrawOpenRim(drawing, color, 34, [&] {
        drawing.Around(5 + trim, [&] { drawing.Path("M-4 0Q-13 -16 -1 -29L11 -27Q-2 -18 4 0Z", Flat(color)); });
    });
}

void DrawEnergyRim(Drawing& drawing, Color color, int trim) {
    drawing.Circle(0, 0, 33, Flat(Ink));
    drawing.Glow(0, 0, 30, 30, color);
    drawing.Circle(0, 0, 33, Line(color, 8));
    drawing.Circle(0, 0, 33, Line(White, 2));
    drawing.Around(3 + trim, [&] { drawing.Path("M0 -9L-6 -22L0 -31L6 -22Z", Flat(White, 2)); });
}

/// What sets each shape's outline apart: width, a twin tyre, a trail of fire, wings.
struct WheelShape {
    void (*drawRim)(Drawing&, Color, int);
    Placement placement;
    // How far the rear tread is shifted to the left, in units before scaling. At 0 it lies exactly
    // behind the front one and is hidden.
    float width;
};

// Runs before the tyre so that the wheel covers the inner ends. Shapes 0 and 1 add nothing; the
// second tyre of shape 2 repeats the tread of the same trim.
void DrawBehindWheel(Drawing& drawing, Grade grade, Color color) {
    if (grade.shape == 2) {
        drawing.Group({.x = -30, .y = -20, .scale = 0.85f}, [&] {
            DrawTread(drawing, grade.trim, Solid(kRubber, 5));
            drawing.Circle(0, 0, 30, Solid(color));
        });
    }
    if (grade.shape == 3) {
        DrawFlame(drawing, {.x = -22, .y = 20, .turn = -85, .scale = 1.7f}, Red);
        DrawFlame(drawing, {.x = 2, .y = -28, .turn = -35, .scale = 1.7f}, Red);
        // Left for last so that the largest flame, in the default orange, lies over the two red
        // ones.
        DrawFlame(drawing, {.x = -16, .y = -10, .turn = -58, .scale = 2.2f});
    }
    if (grade.shape == 4)
        drawing.Mirrored(0, [&] { DrawFeathers(drawing, {.x = 30, .y = -18, .turn = -12, .scale = 1.6f}, color); });
}

}  // namespace

std::string TiresPicture(int level) {
    // Indexed by Grade's shape. The placements make up for what sticks out to the left: the spoked
    // wheel's rear tread lies 16 * 0.96 = 15.4 behind x = 71, so the pair centres on about 63.
    static const std::array<WheelShape, 5> kShapes = {{
        {DrawDiscRim, {.x = 66, .y = 64, .scale = 0.98f}, 5},
        {DrawSpokedRim, {.x = 71, .y = 64, .scale = 0.96f}, 16},
        {DrawStarRim, {.x = 74, .y = 70, .scale = 0.88f}, 4},
        {DrawTurbineRim, {.x = 74, .y = 72, .scale = 0.86f}, 4},
        {DrawEnergyRim, {.x = 64, .y = 73, .scale = 0.82f}, 0},
    }};
    const Grade grade(level);
    const WheelShape& shape = kShapes.at(grade.shape);
    const Color color = ColorOfLevel(RimColors, level);

    Drawing drawing;
    DrawGroundShadow(drawing, 113, 40);
    drawing.Group(shape.placement, [&] {
        DrawBehindWheel(drawing, grade, color);
        drawing.Group({.x = -shape.width}, [&] { DrawTread(drawing, grade.trim, Solid(Darker(kRubber, 0.4f), 5)); });
        // Drawn between the two treads, so the front tyre at radius 43 hides the studs' bases at
        // 39 and leaves the tips, which reach 57.
        if (grade.trim == 4) drawing.Around(8, [&] { drawing.Path("M-10 -39L0 -57L10 -39Z", Solid(kChrome, 3.5f)); });
        DrawTread(drawing, grade.trim, Solid(kRubber, 5));
        drawing.Path("M-36 -13A38 38 0 0 1 -10 -37", Line(White.WithAlpha(0.35f), 3));
        shape.drawRim(drawing, color, grade.trim);
        drawing.Circle(0, 0, 8, Solid(grade.trim == 4 ? Gold : kChrome, 3));
        drawing.Circle(-2, -2, 2.2f, Flat(White));
    });
    DrawTopTrimSparkles(drawing, grade);
    return drawing.Text();
}

}  // namespace content::sprites
