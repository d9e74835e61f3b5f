// Frost Peak: timber chalets with lit windows, snowy pines, and a cable car up the mountain.

#include "content/Palette.h"
#include "content/models/world/CityKit.h"
#include "content/models/world/Props.h"

namespace content {
namespace {

using namespace masonry;
using palette::Cream, palette::Gold, palette::Navy, palette::Red;

constexpr Color kSnow = Color::Hex(0xf8fbff);
constexpr Color kIce = Color::Hex(0x8fe2ff);
constexpr Color kRock = Color::Hex(0x7585b4);
constexpr Color kPine = Color::Hex(0x14866a);
constexpr Color kTimber = Color::Hex(0xb96a38);
constexpr Color kDarkTimber = Color::Hex(0x74402a);
constexpr Color kBarnRed = Color::Hex(0xdc4238);
constexpr Color kTeal = Color::Hex(0x2a9db0);
// A surface and not a plain colour, because it shines. `AlpineKit` takes its `.color` for the
// street lamps, so they match the windows.
constexpr Surface kLamplight = Lit(Color::Hex(0xffcf5c));

// Faces that look down, such as the underside of the overhang, turn from snow to timber. The limit
// of -0.1 instead of 0 keeps upright gables, whose normals have a y of about 0, in the colour of
// the wall.
Shape SnowyRoof(Vec3 size, Color wall, float height) {
    return GableRoof(size, wall, {.height = height, .color = kSnow, .overhang = 1.3f, .thickness = 1.1f})
        .PaintWhere({kDarkTimber}, [](Vec3, Vec3 normal) { return normal.y < -0.1f; });
}

/// Its gable looks along the road, where drivers see it.
Shape Chalet(int floors, Color wall) {
    // The height follows the floors: 7.3 for one, 10.8 for two and 14.3 for three.
    const Vec3 size{10.5f, 3.8f + 3.5f * floors, 11};
    // The roof is built with width and depth swapped, as the quarter turn below swaps them back to
    // fit the walls.
    const Vec3 turned{size.z, size.y, size.x};
    Shape chalet = Walls(size, wall).Add(SnowyRoof(turned, wall, 4.6f).Turn({0, 90, 0}));
    chalet.Add(Band(size, 0, 3.3f, {Cream})).Add(Band(size, 3.3f, 0.8f, {kDarkTimber}));
    // Three floors put windows at 5.6, 9 and 12.4, under a wall top of 14.3. The ground floor has
    // none, since the row starts above the timber band at 3.3.
    chalet.Add(Windows(size, {.columns = 3,
                              .floors = floors,
                              .firstHeight = 5.6f,
                              .floorHeight = 3.4f,
                              .pane = {1.6f, 1.8f},
                              .glass = kLamplight}));
    chalet.Add(OnFrontAndEnds(Doorway({0, 0}, {2.2f, 3}, {kDarkTimber}), size, 2));
    // Sits above the top of the walls, in the gable. With one floor it starts at 7.6, while the
    // gable runs from 7.3 to 11.9.
    chalet.Add(OnEnds(Doorway({0, size.y + 0.3f}, {1.8f, 2.3f}, kLamplight), size));
    return chalet.Add(Slab({1.4f, 4, 1.4f}, {kRock}), {2.5f, size.y + 2, 2});
}

// Nearly all roof: walls of 2.5 carry a gable up to 12. The plan is square, so the roof can turn
// without the swapped size that `Chalet` needs, and the lit triangle from 3.6 to 8.6 fits inside
// the gable.
Shape Cabin(Color wall) {
    const Vec3 size{10, 2.5f, 10};
    Shape cabin = Walls(size, wall).Add(SnowyRoof(size, wall, 9.5f).Turn({0, 90, 0}));
    return cabin.Add(OnEnds(
        Figure({{-2.4f, 3.6f}, {2.4f, 3.6f}, {0, 8.6f}}, kLamplight).Add(Pane({0, 1.4f}, {2, 2.8f}, {kDarkTimber})),
        size));
}

Shape BellTower() {
    const Vec3 size{6.5f, 17, 6.5f};
    Shape tower = Walls(size, Cream).Add(Band(size, 10.5f, 0.8f, {kDarkTimber}));
    tower.Add(OnFrontAndEnds(
        Doorway({0, 12.3f}, {2.4f, 3.6f}, kLamplight).Add(Doorway({}, {2.6f, 4.5f}, {kDarkTimber})), size));
    // `Banded` takes one surface for each pair of neighbouring profile points: snow from 17 to
    // 20.5, then red up to the tip at 30.
    return tower.Add(Banded({{5.6f, 17}, {2.4f, 20.5f}, {0, 30}}, 4, {{kSnow}, {kBarnRed}}));
}

Shape Snowman() {
    Shape snowman = Lump(Vec3(1.7f), kSnow, 6).Move({0, 1.3f, 0}).Add(Lump(Vec3(1.15f), kSnow, 6), {0, 3.7f, 0});
    snowman.Add(Turned({{1.25f, 2.6f}, {1, 3.1f}}, 6, {Red}))
        .Add(Turned({{1.2f, 4.5f}, {0.7f, 4.6f}, {0.7f, 5.7f}, {0, 5.7f}}, 5, {Navy}));
    // The nose is a cone along y, tipped over by the 90 degrees. It starts 0.9 from the centre of
    // the head, inside the radius of 1.15, so no gap shows.
    return snowman.Add(Turned({{0.25f, 0.9f}, {0, 2.1f}}, 3, {palette::Orange}), {0, 3.7f, 0}, {0, -50, 90});
}

Shape IceShards() {
    const Shape shard = Turned({{0.7f, 0}, {1.1f, 3.6f}, {0, 5.2f}}, 4, {.color = kIce, .gloss = 1, .glow = 0.3f});
    // The first shard is copied because `Add` changes the shape it is called on, and the same
    // shard is added twice more, smaller and leaning to opposite sides.
    return Shape(shard).Add(shard, {0.9f, 0, 0}, {0, 20, -28}, 0.7f).Add(shard, {-0.8f, 0, 0.3f}, {0, 50, 30}, 0.55f);
}

// Shaped at unit size and scaled last, because `crag` relies on heights from 0 to 1.
Shape Peak(float radius, float height) {
    constexpr int kSides = 8;
    const auto crag = [](Vec3 p) {
        // Four waves around the mountain: -1 at 22.5 degrees, +1 at 67.5. At the tip x and z are
        // 0, where `atan2` gives 0 and the ridge comes to about 0.
        const float ridge = std::cos(4 * std::atan2(p.x, p.z) + kPi / 2);
        // The radius varies between 0.84 and 1 of the profile. Heights move most between the ends:
        // 0.58 becomes about 0.51 or 0.65, while 0 and 1 stay, so foot and tip hold still.
        return Vec3(p.x * (0.92f + 0.08f * ridge), p.y * (1 - 0.3f * ridge * (1 - p.y)), p.z * (0.92f + 0.08f * ridge));
    };
    return Banded({{1, 0}, {0.74f, 0.2f}, {0.42f, 0.58f}, {0, 1}}, kSides, {{kSnow}, {kRock}, {kSnow}})
        .Warp(crag)
        .Scale({radius, height, radius});
}

// Moved down by 3 so that the top of the hanger is the origin. Callers can then place it at a
// point of the cable.
Shape Gondola(Color color) {
    const Vec3 size{2.8f, 3, 2.8f};
    Shape car = Box(size).Paint(color).Add(Band(size, 0, 1.1f, Lit(kIce)));
    return car.Add(Beam({0, 1.5f, 0}, {0, 3, 0}, 0.15f, {Navy}, 3)).Move({0, -3, 0});
}

Shape Summit() {
    // The two ends of the cable. The gondolas are interpolated between them and stay on the cable
    // if either end moves: 0.22 of the way is about {-12, 20.3, -11.4}.
    const Vec3 station{-15, 13, -14}, top{-1.5f, 46, -2};
    Shape summit = Peak(18, 52).Add(Peak(9, 27), {6, 0, 8}, {0, 20, 0});
    summit.Add(Beam({0, 50, 0}, {0, 60, 0}, 0.25f, {Navy}, 3))
        .Add(Figure({{0, 55.5f}, {-7, 57.7f}, {0, 60}}, Lit(Red)).TwoSided());
    summit.Add(Beam({station.x, 0, station.z}, station, 0.6f, {Red})).Add(Beam(station, top, 0.16f, {Navy}, 3));
    return summit.Add(Gondola(Red), Lerp(station, top, 0.22f)).Add(Gondola(Gold), Lerp(station, top, 0.55f));
}

/// A ski lift that crosses the road.
Shape CableCrossing() {
    const Vec3 top{11.5f, 15, 0};
    Shape pylon = Frustum({1.6f, 1.6f}, {0.8f, 0.8f}, top.y, {kBarnRed})
                      .Add(Frustum({2.6f, 2.6f}, {1, 1}, 1, {kSnow}), {0, top.y, 0});
    // The cable is added after `Mirror`, which supplies the second pylon at -11.5. Added before,
    // it would be there twice. The gondolas hang from the same height of 14.6.
    Shape lift = pylon.Move({top.x, 0, 0}).Mirror().Add(Beam({-top.x, 14.6f, 0}, {top.x, 14.6f, 0}, 0.14f, {Navy}, 3));
    return lift.Add(Gondola(Gold), {-4.5f, 14.6f, 0}).Add(Gondola(Red), {4.5f, 14.6f, 0});
}

Shape Forest(const Paving& paving, const Shape& pine) {
    Lot forest(paving.ground, paving.footing);
    forest.Plant(pine, {{4, -25}, {3, -6, 0.8f}, {5, 12, 1.15f}, {3, 25, 0.7f}});
    forest.Put(pine, {{12, -15, 1.5f, 20}, {13, 3, 1.3f}, {14, 22, 1.6f, 40}});
    // Stretched along z, the peak becomes a ridge with a half-length of 9 * 2.2 = 19.8 behind the
    // trees.
    return forest.Put(Peak(9, 26).Scale({1, 1, 2.2f}), {{21, -6}}).Put(props::Boulder(2, kRock), {{3, 3}}).Whole();
}

Shape FrozenPond(const Paving& paving, const Shape& pine) {
    Lot pond(paving.ground, paving.footing);
    // Raised by 0.1 so that the ice doesn't flicker against the ground in the same plane. It
    // covers x from 5 to 23 and z from -17 to 17, and what is placed next stands around it.
    pond.Put(Patch(CircleOutline({}, {9, 17}, 9)).Paint({.color = kIce, .gloss = 1}).Move({0, 0.1f, 0}), {{14, 0}});
    pond.Plant(Snowman(), {{3, -8, 1.2f}}).Put(IceShards(), {{4, 10, 1.2f}, {22, -18, 2}});
    return pond.Plant(pine, {{4, -24}, {5, 24, 1.1f}, {25, 14, 1.5f}, {15, 25, 1.3f}}).Whole();
}

}  // namespace

// The designated initialisers must keep the order in which `CityKit` declares its members. `pine`
// is built once and serves both groves and the plants.
CityKit AlpineKit(const Paving& paving) {
    const Shape pine = props::Pine(11, kPine, kSnow);
    return {
        .buildings = {Chalet(1, kTimber), Cabin(kBarnRed), Chalet(2, kTeal), props::Pine(19, kPine, kSnow),
                      Chalet(2, kBarnRed), BellTower(), Chalet(1, kTimber), Cabin(kTeal), Cabin(kTimber),
                      Chalet(3, kTimber), props::Pine(17, kPine, kSnow), Chalet(1, kBarnRed)},
        .plants = {props::Pine(8.5f, kPine, kSnow), props::Pine(8, Color::Hex(0x2aa57a), kSnow), pine},
        .props = {Snowman(), IceShards(), props::Boulder(2.2f, kRock)},
        .lamp = props::StreetLamp(Navy, kLamplight.color),
        .landmark = Summit(),
        .groves = {FrozenPond(paving, pine), Forest(paving, pine)},
        .barrier = Barrier(kBarnRed, {kSnow}),
        .arch = CableCrossing(),
        .lot = paving.ground,
    };
}

}  // namespace content
