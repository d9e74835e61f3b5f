/*
 * Cuts stickers out of a body's own painted surface, so that they follow its curves. Small
 * functions return artwork as flat coloured outlines, and StickerOn picks the artwork for a
 * sticker and hands it to a StickerSheet. The sheet scales each outline to the body, projects it
 * onto the paint from above or from the side, and gathers the results in one shape. StickerMesh
 * caches that shape for each pair of sticker and body.
 */
#include "content/Palette.h"
#include "content/models/cars/CarMeshes.h"
#include "content/models/cars/CarSurfaces.h"
#include "content/models/cars/Silhouette.h"
#include "content/models/kit/Decal.h"
#include "content/models/kit/MeshCache.h"

namespace content {
namespace {

// StickerMesh casts a plain index to this type, so the order here fixes which number means which
// sticker, and the count has to agree with kStickerCount.
enum class Sticker { None, Stripes, Flames, Bolt, Checker, Stars, Number, Tiger };

/// A figure in one colour. Layer 0 lies on the paint, and 1 and 2 over it.
struct Ink {
    Outline outline;
    Color color;
    int layer = 0;
};

using Artwork = std::vector<Ink>;

/// Lays artwork on the paint of one body.
class StickerSheet {
public:
    explicit StickerSheet(int bodyLevel) : _silhouette(SilhouetteOf(bodyLevel)), _paint(*BodyMesh(bodyLevel)) {
        // Drops glass, lamps and trim, which have tint 0. The test is not for a tint of 1, because
        // the shoulder's sheen lowers it to 0.8 there and would leave a gap in the paint.
        _paint.Keep([](const Vertex& corner) { return corner.tint > 0; });
    }

    /// The artwork is in the car's own (x, z).
    void FromAbove(const Artwork& artwork) { _stuck.Add(Thrown(artwork, _paint, Facing::Top, {}, {1, 1})); }

    /// The artwork spans -1..1 both ways, with y towards the nose. It goes on the bonnet and the roof.
    void OnTop(const Artwork& artwork) {
        // The centre lies a little behind the middle of the bonnet. For the first body the length
        // is 2.12 - 1.08 = 1.04, which puts the centre at z = 1.548 with a half size of 0.437,
        // clear of both windscreen and nose.
        const float bonnetLength = _silhouette.nose - _silhouette.cabinBase.front;
        const Vec2 bonnet{0, _silhouette.cabinBase.front + bonnetLength * 0.45f};
        _stuck.Add(Thrown(artwork, _paint, Facing::Top, bonnet, Vec2(std::min(bonnetLength * 0.42f, 0.6f))));

        const Silhouette::CabinPlan roof = _silhouette.cabinTop;
        Shape roofPaint = _paint;
        // Keeps only paint near the roof's height, so that the figure does not also mark the
        // pillars and deck lower down.
        roofPaint.Remove([&](Vec3 center, Vec3) { return center.y < _silhouette.roof - 0.16f; });
        // The tighter of width and length wins, since the figure must keep its proportions. The
        // first body gets min(0.703, 1.061) = 0.703.
        const float size = std::min(roof.halfWidth * 0.95f, (roof.front - roof.back) * 0.52f);
        _stuck.Add(Thrown(artwork, roofPaint, Facing::Top, {0, roof.Middle()}, Vec2(size)));
    }

    /// The artwork spans -1..1 both ways, with x towards the nose, and is `stretch` times as long as it is high.
    /// Lettering reads from left to right on both doors.
    void OnDoors(const Artwork& artwork, float stretch = 1, bool isLettering = false) {
        const float top = _silhouette.shoulder.Evaluate(0) - 0.08f;
        const float bottom = kSillHeight + 0.16f;
        const Vec2 center{0, (top + bottom) / 2};
        // This is half the figure's extent, as artwork runs from -1 to 1. With a shoulder of 1.08
        // the door spans 0.38 to 1.0, so the half height is 0.31, and a stretch of 2.4 makes the
        // half length 0.744.
        const Vec2 size = Vec2(stretch, 1) * (top - bottom) / 2.0f;
        Shape flank = _paint;
        flank.Remove([](Vec3 middle, Vec3) { return middle.x < 0.7f; });
        _stuck.Add(Thrown(artwork, flank, Facing::Right, center, size));
        // The left door is the right one mirrored in x. Lettering is first flipped lengthwise,
        // because the nose is on the reader's left on that side and plain mirroring would make it
        // read backwards.
        _stuck.Add(
            Thrown(artwork, flank, Facing::Right, center, size * Vec2(isLettering ? -1 : 1, 1)).Scale({-1, 1, 1}));
    }

    const Shape& Stuck() const { return _stuck; }

private:
    static Shape Thrown(const Artwork& artwork, const Shape& target, Facing facing, Vec2 center, Vec2 size) {
        constexpr float kLiftPerLayer = 0.006f;
        Shape thrown;
        // Each ink is copied, as its points are overwritten with their place on the car.
        for (Ink ink : artwork) {
            for (Vec2& point : ink.outline) point = center + point * size;
            const Surface vinyl = car_surface::Untinted(ink.color, 0.7f, 0.1f);
            // Layers 0, 1 and 2 lie 0.006, 0.012 and 0.018 above the paint, all below the first
            // marking of the lights at 0.022.
            thrown.Add(Decal(target, facing, ink.outline, kLiftPerLayer * (ink.layer + 1)).Paint(vinyl));
        }
        return thrown;
    }

    const Silhouette& _silhouette;
    Shape _paint;
    Shape _stuck;
};

/// A figure with a dark edge, so that it shows on a paint of its own colour.
Artwork Edged(const Outline& outline, Color color, float edge = 0.07f) {
    // A negative inset grows the outline. The larger dark copy stays on layer 0 and the figure
    // covers it on layer 1, leaving only the rim in view.
    return {{Inset(outline, -edge), palette::Ink}, {outline, color, 1}};
}

Artwork Joined(std::initializer_list<Artwork> pieces) {
    Artwork joined;
    for (const Artwork& piece : pieces) joined.insert(joined.end(), piece.begin(), piece.end());
    return joined;
}

/// Artwork that pointed along y, turned to point along x.
Artwork Sideways(Artwork artwork) {
    for (Ink& ink : artwork)
        for (Vec2& point : ink.outline) point = {point.y, -point.x};
    return artwork;
}

Artwork Stripes() {
    // Measured in the car's own units. A length of 5 exceeds the longest body, 4.54 from tail to
    // nose, so the stripes run off both ends.
    const auto stripe = [](float x) { return Edged(RectangleOutline({x, 0}, {0.24f, 5}), palette::White, 0.025f); };
    return Joined({stripe(-0.19f), stripe(0.19f)});
}

/// Tongues that lick backwards from y = 1.
Artwork Flames() {
    const Outline fire = {{-0.55f, 1},     {-0.95f, 0.5f}, {-0.85f, -0.55f}, {-0.55f, 0.1f}, {-0.42f, -0.8f},
                          {-0.2f, -0.05f}, {0, -1.15f},    {0.2f, -0.05f},   {0.42f, -0.8f}, {0.55f, 0.1f},
                          {0.85f, -0.55f}, {0.95f, 0.5f},  {0.55f, 1}};
    Outline core = fire;
    // Shrinks the fire around a point near its front, so the hot core stays inside: the longest
    // tip moves from y = -1.15 to -0.317.
    for (Vec2& point : core) point = Vec2(0, 0.35f) + point * 0.58f;
    return Joined({Edged(fire, Color::Hex(0xff6a1e), 0.05f), {{core, Color::Hex(0xffe23d), 2}}});
}

Artwork Bolt() {
    return Edged({{0.5f, 1}, {-0.6f, -0.12f}, {-0.05f, -0.12f}, {-0.45f, -1}, {0.62f, 0.22f}, {0.08f, 0.22f}},
                 Color::Hex(0xffe23d));
}

Artwork Checker(int columns, int rows, Vec2 size) {
    Artwork board{{RectangleOutline({}, size), palette::White}};
    const Vec2 cell = size / Vec2(columns, rows);
    // Odd rows start one column later. With three columns, row 0 darkens columns 0 and 2, and row
    // 1 only column 1; the white board shows through elsewhere.
    for (int row = 0; row < rows; ++row)
        for (int column = row % 2; column < columns; column += 2)
            board.push_back({RectangleOutline((Vec2(column, row) + 0.5f) * cell - size / 2.0f, cell), palette::Ink, 1});
    return board;
}

Artwork Star(Vec2 center, float radius, Color color) {
    return Edged(StarOutline(center, radius, radius * 0.46f), color, 0.06f);
}

Artwork Number() {
    const Outline seven = {{-0.42f, 0.55f}, {0.45f, 0.55f}, {0.45f, 0.3f},  {0.02f, -0.62f},
                           {-0.3f, -0.62f}, {0.1f, 0.28f},  {-0.42f, 0.28f}};
    return Joined({Edged(CircleOutline({}, Vec2(0.9f), 14), palette::White), {{seven, palette::Ink, 2}}});
}

/// Claws that reach in from both edges of the car, in its own (x, z).
Artwork TigerBack() {
    Artwork claws;
    for (int i = 0; i < 9; ++i) {
        const float z = -1.85f + 0.46f * i;
        const float reach = i % 2 == 0 ? 0.08f : 0.32f;
        // The base at 1.1 lies outside the widest half width in the silhouettes, 1.07, so each
        // claw starts beyond the paint's edge. Tips alternate between 0.08 and 0.32 from the
        // middle.
        for (const float side : {-1.0f, 1.0f})
            claws.push_back(
                {{{side * 1.1f, z - 0.14f}, {side * 1.1f, z + 0.12f}, {side * reach, z + 0.2f}}, palette::Ink});
    }
    return claws;
}

Artwork TigerFlank() {
    Artwork claws;
    for (const float x : {-0.72f, -0.24f, 0.24f, 0.72f})
        claws.push_back({{{x - 0.15f, -1.1f}, {x + 0.15f, -1.1f}, {x - 0.16f, 0.8f}}, palette::Ink});
    return claws;
}

Shape StickerOn(Sticker sticker, int bodyLevel) {
    // Returns before a sheet exists, since making one fetches the whole body mesh.
    if (sticker == Sticker::None || bodyLevel == 0) return {};
    StickerSheet sheet(bodyLevel);
    switch (sticker) {
        case Sticker::None: break;
        case Sticker::Stripes:
            sheet.FromAbove(Stripes());
            sheet.OnDoors({{RectangleOutline({0, -0.55f}, {2, 0.35f}), palette::White}}, 2.6f);
            break;
        case Sticker::Flames:
            sheet.OnTop(Flames());
            sheet.OnDoors(Sideways(Flames()), 2.4f);
            break;
        case Sticker::Bolt:
            sheet.OnTop(Bolt());
            sheet.OnDoors(Sideways(Bolt()), 2.4f);
            break;
        case Sticker::Checker:
            sheet.FromAbove(Checker(3, 18, {0.78f, 4.7f}));
            // The stretch nearly evens out the cells: 2 / 6 * 2.2 = 0.733 long against 1.4 / 2 =
            // 0.7 high.
            sheet.OnDoors(Checker(6, 2, {2, 1.4f}), 2.2f);
            break;
        case Sticker::Stars:
            sheet.OnTop(Star({}, 0.9f, palette::White));
            // The stretch stays at 1 so that the stars are not pulled out of shape. The row gets
            // its length from centres beyond the usual -1 to 1 instead.
            sheet.OnDoors(Joined({Star({1.1f, 0}, 0.9f, palette::White), Star({-0.45f, -0.1f}, 0.62f, palette::Gold),
                                  Star({-1.6f, -0.15f}, 0.42f, palette::White)}));
            break;
        case Sticker::Number:
            sheet.OnTop(Number());
            sheet.OnDoors(Number(), 1, true);
            break;
        case Sticker::Tiger:
            sheet.FromAbove(TigerBack());
            sheet.OnDoors(TigerFlank(), 2.4f);
            break;
    }
    return sheet.Stuck();
}

}  // namespace

const MeshPtr& StickerMesh(int sticker, int bodyLevel) {
    return Cached<StickerOn>(static_cast<Sticker>(sticker), bodyLevel);
}

}  // namespace content
