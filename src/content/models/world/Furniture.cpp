/*
 * Models the loose objects and spectator buildings of the streets and races. Each private function
 * makes a shape from scratch, and the public ones pass it to Shared, which finishes it once and
 * hands out the same mesh from then on. Sizes that come from the header are used for the outlines,
 * so those shapes follow when they change.
 */
#include "content/models/world/Furniture.h"

#include "content/Palette.h"
#include "content/models/world/CityKit.h"

namespace content::furniture {
namespace {

using namespace masonry;
using namespace palette;

Shape ConeShape() {
    Shape cone = Banded({{0.5f, 0.14f}, {0.38f, 0.65f}, {0.26f, 1.12f}, {0.12f, kConeSize.y}}, 7, {{Orange}, {White}});
    cone.Add(Turned({{0.12f, kConeSize.y}, {0, kConeSize.y}}, 7, {Orange}));
    // Smoothing comes before the base is added, so the block keeps its hard edges. The cone starts
    // at 0.14, slightly inside the base's height of 0.16, which hides the joint.
    return cone.Smooth(60).Add(Block({kConeSize.x, 0.16f, kConeSize.z}).Paint(Deeper(Orange, 0.5f)));
}

Shape BarrelShape() {
    const float radius = kBarrelSize.x / 2;
    const float height = kBarrelSize.y;
    const Surface paint{.color = Red, .gloss = 0.6f};
    const Surface lid{Deeper(Red, 0.5f)};
    const std::vector<Vec2> profile{
        {0, 0},     {radius * 0.88f, 0}, {radius, height * 0.35f}, {radius, height * 0.65f}, {radius * 0.88f, height},
        {0, height}};
    // Six points make five bands, matched to the surfaces from the bottom up: underside, red,
    // cream, red, top.
    return Banded(profile, 8, {lid, paint, {.color = Cream, .gloss = 0.6f}, paint, lid}).Smooth();
}

Shape CrateShape() {
    constexpr Color kFrame = Color::Hex(0xf0b565);
    const float half = kCrateSize.x / 2;
    const float inner = half * 0.72f;
    const Surface boards{Color::Hex(0xb8763a)};
    // One triangle and its copy turned half round leave a slanting strip of the box bare between
    // them, which reads as the brace. They lie 0.02 before the face.
    const Shape panels = Figure({{-inner, -inner * 0.7f}, {inner * 0.7f, inner}, {-inner, inner}}, boards)
                             .Radial(2, kForward)
                             .Move({0, 0, -half - 0.02f});
    Shape crate = Box(kCrateSize).Paint(kFrame).Add(Shape(panels).Radial(4));
    // Four copies went round the sides; this pair covers top and bottom. `half` is taken from x
    // alone, so the crate must be a cube. It is built round its centre and lifted last.
    return crate.Add(Shape(panels).Turn({90, 0, 0}).Radial(2, kRight)).Move({0, half, 0});
}

Shape CrownShape() {
    constexpr int kPoints = 5;
    const Surface gold{.color = Gold, .gloss = 1, .glow = 0.35f};
    const auto rim = [](float turn, float radius, float y) {
        return AngleAxis(turn * 360 / kPoints, kUp) * Vec3(0, y, -radius);
    };
    const Vec3 tip = rim(0, 0.7f, 0.9f);
    // Half a point, from 36 degrees off its middle up to the tip; Mirror adds the rest. Five
    // points of 72 degrees then close the circle. TwoSided comes before the balls are added, as
    // only the thin wall shows its back.
    Shape point =
        Shape().AddQuad(rim(0.5f, 0.52f, 0), rim(0.5f, 0.6f, 0.42f), tip, rim(0, 0.52f, 0), gold).Mirror().TwoSided();
    point.Add(Sphere(0.1f, 5, 3).Paint(gold), tip)
        .Add(Sphere(0.11f, 4, 2).Paint({.color = Red, .gloss = 1, .glow = 0.4f}), rim(0, 0.6f, 0.36f));
    return point.Radial(kPoints).Add(
        Torus(0.53f, 0.08f, 10, 4).Paint({.color = Deeper(Gold, 0.3f), .gloss = 1, .glow = 0.3f}));
}

constexpr float kStandLength = 36;
constexpr int kStandTiers = 4;
constexpr Vec2 kStandStep{2.2f, 1.5f};
constexpr float kStandWall = 1.8f;

/// A flat figure, turned half towards the oncoming cars. Some have an arm in the air.
Shape Spectator(RandomStream& random) {
    static const std::vector<Color> kShirts{Red, Gold, Green, Cyan, Pink, White, Orange, Violet};
    static const std::vector<Color> kSkins{Color::Hex(0xffd2ad), Color::Hex(0xe0a070), Color::Hex(0x9a6238)};
    const Surface shirt = Lit(random.Pick(kShirts));
    Shape figure = Figure({{-0.5f, 0}, {0.5f, 0}, {0.6f, 1.15f}, {-0.6f, 1.15f}}, shirt);
    figure.Add(Figure(CircleOutline({0, 1.55f}, Vec2(0.48f), 6), Lit(random.Pick(kSkins))));
    // About six in ten get this raised triangle, which Mirror repeats on the other side. The draw
    // comes after shirt and skin and before size; changing that order changes the whole crowd.
    if (random.Value() < 0.6f) figure.Add(Figure({{0.3f, 1.15f}, {0.58f, 0.7f}, {1.15f, 2.1f}}, shirt).Mirror());
    return figure.Turn({0, 55, 0}).Scale(random.Range(0.9f, 1.15f)).TwoSided();
}

Shape Crowd() {
    constexpr int kSeats = 10;
    constexpr float kPitch = kStandLength / (kSeats + 1);
    // A fixed seed gives the same crowd in every run.
    RandomStream random(1);
    Shape crowd;
    for (int tier = 0; tier < kStandTiers; ++tier)
        for (int seat = 1; seat <= kSeats; ++seat) {
            // Seats are 36 / 11, about 3.27, apart, and a shift of up to 0.3 of that leaves
            // neighbours at least 1.3 from each other.
            const float z = (seat + random.Range(-0.3f, 0.3f)) * kPitch - kStandLength / 2;
            crowd.Add(Spectator(random), {kStandStep.x * (tier + 0.5f), kStandWall + kStandStep.y * tier, z});
        }
    return crowd;
}

Shape StandShape() {
    constexpr float kDepth = kStandStep.x * kStandTiers;
    constexpr int kStripes = 9;
    // Starts along the ground from back to front; each tier then adds the two ends of its tread.
    // Treads lie at 1.8, 3.3, 4.8 and 6.3, and the outline closes down the back.
    Outline steps{{kDepth, 0}, {0, 0}};
    for (int tier = 0; tier < kStandTiers; ++tier) {
        const float y = kStandWall + kStandStep.y * tier;
        steps.insert(steps.end(), {{kStandStep.x * tier, y}, {kStandStep.x * (tier + 1), y}});
    }
    Shape stand =
        Extrude(steps, kStandLength).Paint(Slate).PaintWhere({Blue}, [](Vec3, Vec3 normal) { return normal.y > 0.5f; });

    std::vector<Section> canopy;
    for (int i = 0; i <= kStripes; ++i) {
        // Ten sections bound nine stripes 4 long, from z = -18 to 18. The cast prevents integer
        // division, and the odd number makes both ends red.
        const float z = kStandLength * (static_cast<float>(i) / kStripes - 0.5f);
        canopy.push_back({{kDepth, 10.5f, z}, {1, 12.6f, z}, {0.4f, 11.5f, z}});
    }
    stand.Add(Sheet(canopy, [](int stripe, int) {
                  return Surface{.color = stripe % 2 == 0 ? Red : White, .glow = 0.4f};
              }).TwoSided());
    stand.Add(Beam({kDepth - 0.3f, 6, -17.6f}, {kDepth - 0.3f, 10.6f, -17.6f}, 0.3f, {White}).Row(3, {0, 0, 17.6f}));
    return stand.Add(Crowd()).Add(Footing({kDepth, kStandLength}, Steel, Steel), {kDepth / 2, 0, 0});
}

Shape CornerSignShape() {
    const Vec3 board{5.4f, 2, 0.25f};
    // The middle point lies furthest along x, so the chevrons point towards +x.
    const Shape chevrons = Stroke({{-2, 0.7f}, {-1.2f, 0}, {-2, -0.7f}}, 0.55f, Lit(White)).Row(3, {1.55f, 0, 0});
    Shape sign = Box(board).Paint({.color = Red, .glow = 0.5f}).Add(chevrons, {0, 0, -0.2f}).Move({0, 2.5f, 0});
    return sign.Add(Beam({1.8f, 0, 0}, {1.8f, 1.5f, 0}, 0.15f, {Slate}).Mirror());
}

/// The mesh of `make`, built at the first call.
template <Shape (*make)()>
MeshPtr Shared() {
    // Each `make` is a separate instance of the template with its own static, so the meshes don't
    // mix. The language runs the initialiser once.
    static const MeshPtr mesh = make().Finish();
    return mesh;
}

}  // namespace

MeshPtr TrafficCone() {
    return Shared<ConeShape>();
}
MeshPtr Barrel() {
    return Shared<BarrelShape>();
}
MeshPtr Crate() {
    return Shared<CrateShape>();
}
MeshPtr Crown() {
    return Shared<CrownShape>();
}
MeshPtr Grandstand() {
    return Shared<StandShape>();
}
MeshPtr CornerSign() {
    return Shared<CornerSignShape>();
}

}  // namespace content::furniture
