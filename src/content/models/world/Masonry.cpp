/*
 * Makes low-cost painted solids and flat figures for scenery, and hangs the figures on walls.
 * Solids are swept from rings or turned profiles, while figures are drawn facing -z and then
 * turned and pushed out to the front or the ends of a box. Those hanging functions take the size
 * of the walls, not the walls themselves, so the caller must pass the same size to both. Walls are
 * taken to be centred on the y axis, with their back towards +x left bare.
 */
#include "content/models/world/Masonry.h"

namespace content::masonry {
namespace {

/// Keeps a figure clear of its wall in the depth buffer, as far away as the fog lets it be seen.
constexpr float kLayerGap = 0.1f;
constexpr Color kGroundShade{0.92f, 0.86f, 0.88f};

// The first corner is repeated to close the loop. Rings joined into one sheet must list their
// corners in the same order, or the walls between them would twist.
Section Ring(Vec2 size, float y) {
    const Vec2 half = size / 2.0f;
    return {
        {-half.x, y, -half.y}, {-half.x, y, half.y}, {half.x, y, half.y}, {half.x, y, -half.y}, {-half.x, y, -half.y}};
}

Shape WindowGrid(float wallWidth, const Glazing& glazing) {
    // The outer panes' centres end up 0.65 of a pitch from the wall's edges. A wall 23 wide with 2
    // columns has a pitch of 10 and centres at -5 and 5, each 6.5 from its edge.
    const float pitch = wallWidth / (glazing.columns + 0.3f);
    return Pane({-pitch * (glazing.columns - 1) / 2, glazing.firstHeight}, glazing.pane, glazing.glass)
        .Gradient(Color{1.25f, 1.25f, 1.2f}, Color{0.85f, 0.85f, 0.9f})
        .Row(glazing.columns, {pitch, 0, 0})
        .Row(glazing.floors, {0, glazing.floorHeight, 0});
}

}  // namespace

Shape Frustum(Vec2 base, Vec2 top, float height, const Surface& surface) {
    const Section lid = Ring(top, height);
    return Sheet({Ring(base, 0), lid}).AddQuad(lid[0], lid[1], lid[2], lid[3]).Paint(surface);
}

Shape Slab(Vec3 size, const Surface& surface) {
    return Frustum({size.x, size.z}, {size.x, size.z}, size.y, surface);
}

Shape Walls(Vec3 size, Color color) {
    return Slab(size, {color}).Gradient(kGroundShade, kWhite);
}

Shape Turned(const std::vector<Vec2>& profile, int sides, const Surface& surface) {
    return Lathe(profile, sides).Flat().Paint(surface);
}

// Each band is a solid of its own, so colours meet at a sharp edge. Four points and two surfaces
// give three bands: first, second, first. `surfaces` must not be empty, since its size is the
// divisor.
Shape Banded(const std::vector<Vec2>& profile, int sides, const std::vector<Surface>& surfaces) {
    Shape shape;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        shape.Add(Turned({profile[i], profile[i + 1]}, sides, surfaces[i % surfaces.size()]));
    return shape;
}

Shape Gored(const std::vector<Vec2>& profile, int sides, Color first, Color second) {
    return Turned(profile, sides, {first}).PaintWhere({second}, [sides](Vec3 center, Vec3) {
        // Numbers the gores by their angle from +z: with 8 sides, a face at 45 degrees is 1 and
        // keeps `first`, one at 90 degrees is 2 and takes `second`. An odd number of sides would
        // put two gores of one colour next to each other.
        return RoundToInt(std::atan2(center.x, center.z) / (2 * kPi) * sides) % 2 == 0;
    });
}

// Built upright at the origin with its full length, then tilted, then moved; moving it first would
// swing its foot away from `from`.
Shape Beam(Vec3 from, Vec3 to, float radius, const Surface& surface, int sides) {
    return Turned({{radius, 0}, {radius, glm::distance(from, to)}}, sides, surface)
        .Turn(FromToRotation(kUp, to - from))
        .Move(from);
}

Shape Lump(Vec3 radii, Color color, int sides) {
    const auto twist = [](Vec3 p) { return AngleAxis(p.y * 38, kUp) * p + Vec3(0.08f * p.y, 0.1f * p.x * p.z, 0); };
    // The twist works on a ball of about unit size and the scaling follows, so lumps of all sizes
    // are uneven in the same proportion.
    return Turned({{0, -0.9f}, {1, -0.42f}, {0.92f, 0.5f}, {0, 1}}, sides, {color})
        .Warp(twist)
        .Scale(radii)
        .Gradient(Color{0.92f, 0.8f, 0.9f}, Color{1.12f, 1.18f, 1.1f});
}

Shape GableRoof(Vec3 size, Color wall, const Roof& roof) {
    const float half = size.z / 2;
    const float eaves = half + roof.overhang;
    // Carries the slope on past the wall. With a depth of 10, a height of 4 and an overhang of
    // 0.7, the eaves end 0.7 * 4 / 5 = 0.56 below the top of the wall. The depth must not be zero.
    const float drop = -roof.height * roof.overhang / half;
    const Outline profile{{-eaves, drop},
                          {0, roof.height},
                          {eaves, drop},
                          {eaves, drop + roof.thickness},
                          {0, roof.height + roof.thickness},
                          {-eaves, drop + roof.thickness}};
    // The ridge runs along z at first, which is why size.x serves as a length in z here; the
    // quarter turn at the end brings the gables round to face -x and +x.
    Shape shape = Figure({{-half, 0}, {half, 0}, {0, roof.height}}, {wall}).Move({0, 0, -size.x / 2}).Radial(2);
    shape.Add(Extrude(profile, size.x + 2 * roof.overhang).Paint(roof.color));
    return shape.Turn({0, 90, 0}).Move({0, size.y, 0});
}

Shape Figure(const Outline& outline, const Surface& surface) {
    return Panel(outline).Paint(surface);
}

Shape Pane(Vec2 center, Vec2 size, const Surface& surface) {
    return Figure(RectangleOutline(center, size), surface);
}

// Needs at least two points, because the first direction is taken from points[0] and points[1].
// The ends are cut square, and each inner point gets a mitre that keeps the line's width through
// the bend.
Shape Stroke(const std::vector<Vec2>& points, float width, const Surface& surface) {
    constexpr float kSharpestMitre = 0.6f;
    const std::size_t last = points.size() - 1;
    std::vector<Section> rows;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 before = Normalized(i > 0 ? points[i] - points[i - 1] : points[1] - points[0]);
        const Vec2 after = i < last ? Normalized(points[i + 1] - points[i]) : before;
        // On a straight run this is half the width; at a right angle it is 0.71 of the width, the
        // exact mitre. Turns sharper than about 114 degrees hit the limit, which shortens the
        // corner instead of letting it grow into a spike.
        const Vec2 along = (before + after) * (width / 2 / std::max(1 + glm::dot(before, after), kSharpestMitre));
        const Vec2 left(-along.y, along.x);
        rows.push_back({Vec3(points[i] - left, 0), Vec3(points[i] + left, 0)});
    }
    return Sheet(rows).Paint(surface);
}

Shape Doorway(Vec2 foot, Vec2 size, const Surface& surface) {
    const float half = size.x / 2;
    const float shoulder = size.y - half * 0.8f;
    return Figure({{-half, 0}, {half, 0}, {half, shoulder}, {0, size.y}, {-half, shoulder}}, surface).Move({foot, 0});
}

// The bottom left square is `first`. Each square is a pane with its own corners, so colours stay
// sharp and a caller can warp the board into a flag or a hanging tape.
Shape Chequers(int columns, int rows, float cell, Color first, Color second) {
    Shape board;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            board.Add(Pane(cell * Vec2(column - (columns - 1) / 2.0f, row - (rows - 1) / 2.0f), Vec2(cell),
                           {(row + column) % 2 == 0 ? first : second}));
    return board;
}

Shape OnFront(Shape figure, Vec3 size, int layer) {
    return figure.Turn({0, 90, 0}).Move({-size.x / 2 - layer * kLayerGap, 0, 0});
}

Shape OnEnds(Shape figure, Vec3 size, int layer) {
    // The second copy is turned half round the y axis, not mirrored, so lettering reads correctly
    // on both ends.
    return figure.Move({0, 0, -size.z / 2 - layer * kLayerGap}).Radial(2);
}

Shape OnFrontAndEnds(const Shape& figure, Vec3 size, int layer) {
    return OnFront(figure, size, layer).Add(OnEnds(figure, size, layer));
}

Shape Windows(Vec3 size, const Glazing& glazing) {
    return OnFront(WindowGrid(size.z, glazing), size).Add(OnEnds(WindowGrid(size.x, glazing), size));
}

Shape Band(Vec3 size, float y, float height, const Surface& surface) {
    const Vec2 around = Vec2(size.x, size.z) + 2 * kLayerGap;
    // The back of the walls is never dressed, so the side towards +x is dropped.
    return Sheet({Ring(around, y), Ring(around, y + height)}).Paint(surface).Remove([](Vec3, Vec3 normal) {
        return normal.x > 0.5f;
    });
}

Shape Awning(Vec3 size, float y, Color first, Color second) {
    // An odd count gives both outer stripes the colour `first`, which the triangles closing the
    // sides also have.
    constexpr int kStripes = 5;
    constexpr float kReach = 2.2f;
    constexpr float kFall = 1.4f;
    const float wall = -size.x / 2;
    const float half = size.z * 0.42f;
    std::vector<Section> rows(2);
    for (int i = 0; i <= kStripes; ++i) {
        const float z = Lerp(-half, half, static_cast<float>(i) / kStripes);
        rows[0].emplace_back(wall - kReach, y, z);
        rows[1].emplace_back(wall, y + kFall, z);
    }
    Shape awning = Sheet(rows, [&](int, int stripe) { return Surface{stripe % 2 == 0 ? first : second}; });
    awning.AddTriangle(rows[0].front(), rows[1].front(), {wall, y, -half}, {first});
    return awning.AddTriangle(rows[0].back(), {wall, y, half}, rows[1].back(), {first});
}

}  // namespace content::masonry
