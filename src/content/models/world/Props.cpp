/*
 * Assembles plants, street furniture, a boat and a balloon from the masonry pieces, with colours
 * passed in by the caller. Parts are built round their own origin, tinted or bent there, and only
 * then joined, so the order of calls in each chain matters. Trees are proportioned from their
 * height, and painting by position or normal picks out details such as tips and decks.
 */
#include "content/models/world/Props.h"

#include "content/Palette.h"

namespace content::props {

using namespace masonry;

Shape Palm(float height, const Surface& trunk, const Surface& leaves) {
    constexpr int kFronds = 6;
    const Vec3 top{-0.9f, height, 0};
    const Vec3 left{2.1f, 0.9f, 1}, right{2.1f, 0.9f, -1}, tip{4.3f, -1.1f, 0};
    Shape frond = Shape().AddTriangle({}, left, right).AddTriangle(left, tip, right).Paint(leaves);
    frond.Gradient(Color{0.8f, 0.85f, 0.8f}, Color{1.15f, 1.1f, 0.9f}, kRight);
    // Both sides keep the upper one's normals, as if the sun shone through.
    frond.Add(Shape(frond).Flip().Edit([](Vertex& corner) { corner.normal = -corner.normal; }));

    // The lean grows with height, so the foot stays at x = 0 and the end of the trunk meets `top`,
    // where the fronds spring from. The height must not be zero.
    Shape palm = Turned({{0.55f, 0}, {0.3f, height}}, 4, trunk).Warp([&](Vec3 p) {
        return p + kRight * (top.x * p.y / height);
    });
    return palm.Add(frond.Radial(kFronds), top);
}

Shape RoundTree(float height, Color trunk, Color leaves, int lumps) {
    const float radius = height * 0.36f;
    Shape tree = Turned({{height * 0.07f, 0}, {height * 0.04f, height * 0.55f}}, 4, {trunk});
    // A tree 10 high has a trunk up to 5.5 and a crown centred at 7 that reaches down to about
    // 4.1, so the trunk's open end is hidden inside.
    tree.Add(Lump({radius * 1.15f, radius * 0.9f, radius * 1.15f}, leaves, 7), {0, height * 0.7f, 0});
    const Shape bough = Lump(Vec3(0.72f, 0.58f, 0.72f) * radius, palette::Lighter(leaves, 0.22f));
    // Any count below 2 gives the crown alone, and any above 3 looks like 3.
    if (lumps > 1) tree.Add(bough, {-radius * 0.85f, height * 0.54f, -radius * 0.45f});
    if (lumps > 2) tree.Add(bough, {radius * 0.7f, height * 0.57f, radius * 0.7f}, {0, 30, 0});
    // A little light of its own keeps the underside of the crown from going muddy.
    return tree.Edit([](Vertex& corner) { corner.glow = 0.35f; });
}

// Modelled for a height of 1 and scaled at the end. The tiers start at 0.13, 0.37 and 0.61 and
// overlap; the topmost cone ends at 1.06, so the tree stands slightly taller than `height`.
Shape Pine(float height, Color needles, Color tips) {
    constexpr int kTiers = 3;
    Shape pine = Turned({{0.06f, 0}, {0.06f, 0.2f}}, 3, {Color::Hex(0x7a4a30)});
    for (int i = 0; i < kTiers; ++i) {
        const float foot = 0.13f + 0.24f * i;
        const float top = foot + 0.42f;
        pine.Add(Turned({{0.31f - 0.07f * i, foot}, {0, top}}, 6, {needles})
                     .Turn({0, 30.0f * i, 0})
                     .Edit([&](Vertex& corner) {
                         // A tier has corners only at its foot and its point, so this tints the
                         // point and the colour blends down the faces.
                         if (corner.position.y > foot + 0.1f) corner.color = Lerp(needles, tips, 0.75f);
                     }));
    }
    pine.Add(Turned({{0.095f, 0.83f}, {0, 1.06f}}, 6, {tips}));
    return pine.Scale(height);
}

// Sinks the lump partly into the ground and drops the faces whose centres lie more than 0.1 below
// it, which nobody sees.
Shape Boulder(float radius, Color color) {
    return Lump({radius, radius * 0.8f, radius * 1.2f}, color)
        .Move({0, radius * 0.3f, 0})
        .Remove([](Vec3 center, Vec3) { return center.y < -0.1f; });
}

// Uses Lathe directly because Turned would make it faceted. It is a unit mound until it is scaled,
// so size.x and size.z are radii, not full widths.
Shape Mound(Vec3 size, Color color) {
    return Lathe({{1, 0}, {0.55f, 0.72f}, {0, 1}}, 8)
        .Paint(color)
        .Gradient(kWhite, Color{1.1f, 1.1f, 1.1f})
        .Scale(size);
}

Shape StreetLamp(Color post, Color light) {
    const Vec3 elbow{0, 7.5f, 0}, head{-2.4f, 8.5f, 0};
    Shape lamp = Beam({}, elbow, 0.2f, {post}).Add(Beam(elbow, head, 0.16f, {post}, 3));
    // The lower band is the lit glass and the upper one a cap in the post's colour.
    return lamp.Add(Banded({{0, -0.8f}, {0.65f, -0.2f}, {0, 0.25f}}, 4, {Lit(light), {post}}), head);
}

Shape Signboard(Vec2 size, float postHeight, const Surface& board, const Shape& face) {
    const Vec3 box{size, 0.5f};
    Shape sign = Box(box).Paint(board).Add(OnEnds(face, box)).Move({0, postHeight + size.y / 2, 0});
    // The post is added after the board has been raised, so its foot stays at y = 0.
    return sign.Add(Beam({}, {0, postHeight, 0}, 0.3f, {palette::Slate}));
}

Shape Bunting(float reach, const std::vector<Color>& colors) {
    constexpr int kFlags = 12;
    constexpr float kSag = 1.5f;
    const auto along = [reach](float flag) {
        // t runs from -1 to 1 along the string. Flag position 0 gives a height of 0, and position
        // 6, the middle, gives -1.5. Neighbouring flags share a point, so the string has no gaps.
        const float t = 2 * flag / kFlags - 1;
        return Vec2(t * reach, kSag * (t * t - 1));
    };
    Shape line;
    for (int i = 0; i < kFlags; ++i) {
        // `colors` must not be empty, as its size is the divisor.
        const Surface cloth{.color = colors[i % colors.size()], .glow = 0.6f};
        line.Add(Figure({along(i), along(i + 1), along(i + 0.5f) - Vec2(0, 1.7f)}, cloth));
    }
    return line.TwoSided();
}

Shape Sailboat(Color hull, Color sail) {
    const Outline deck{{-1.5f, -4}, {1.5f, -4}, {1.8f, 1}, {0, 5}, {-1.8f, 1}};
    // Draws in the lower corners to three quarters, which gives the hull sloping sides.
    Shape boat = Prism(deck, 1.4f).Warp([](Vec3 p) { return p.y < 0.5f ? p * 0.75f : p; }).Paint(hull);
    boat.PaintWhere({palette::Cream}, [](Vec3, Vec3 normal) { return normal.y > 0.9f; });
    boat.Remove([](Vec3, Vec3 normal) { return normal.y < -0.9f; });

    Shape sails = Figure({{0.2f, 2.3f}, {4.6f, 2.3f}, {0.2f, 12}}, {.color = kWhite, .glow = 0.6f});
    sails.Add(Figure({{-0.2f, 2}, {-0.2f, 10.5f}, {-3.8f, 2}}, {.color = sail, .glow = 0.6f}));
    return boat.Add(sails.TwoSided(), {0, 0, 0.8f}, {0, 55, 0})
        .Add(Beam({0, 1, 0.8f}, {0, 12.4f, 0.8f}, 0.15f, {palette::Slate}, 3));
}

Shape Balloon(float height, Color first, Color second) {
    Shape balloon = Gored({{0.8f, 2.2f}, {4.4f, 6.8f}, {4.8f, 9.4f}, {3.2f, 12}, {0, 13}}, 8, first, second);
    // The profile starts on the axis, which gives the basket a floor; it is seen from below.
    balloon.Add(Turned({{0, 0}, {0.9f, 0}, {1.1f, 1.4f}}, 4, {Color::Hex(0x8a5530)}));
    return balloon.Edit([](Vertex& corner) { corner.glow = 0.35f; }).Move({0, height, 0});
}

}  // namespace content::props
