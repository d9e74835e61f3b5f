// Port Azure: pastel houses under tiled roofs, palms, a marina and a lighthouse.

#include "content/Palette.h"
#include "content/models/world/CityKit.h"
#include "content/models/world/Props.h"

namespace content {
namespace {

using namespace masonry;
using palette::Blue, palette::Cream, palette::Gold, palette::Navy, palette::Red;

constexpr Color kTiles = Color::Hex(0xf0683c);
constexpr Color kAzure = Color::Hex(0x2586ec);
constexpr Color kPlanks = Color::Hex(0xc98d52);
constexpr Color kSand = Color::Hex(0xffe9ad);
constexpr Color kLemon = Color::Hex(0xffd95e);
constexpr Color kCoral = Color::Hex(0xff9580);
constexpr Color kSeafoam = Color::Hex(0x7fe3c8);
constexpr Color kSky = Color::Hex(0x8fcdff);
constexpr Color kRose = Color::Hex(0xffb6cf);
constexpr Surface kGlass{Color::Hex(0x2b6cb8)};

/// A shop with `floors` above it.
Shape Townhouse(int floors, Color wall, Color awning) {
    // The shop storey takes 5.4 and each floor 3.6 more, so two floors give walls 12.6 high. The
    // windows start at 6.9, above the band at 4.4 to 5, and leave the shop storey to its own pane.
    const Vec3 size{11, 5.4f + 3.6f * floors, 11.5f};
    Shape house = Walls(size, wall).Add(GableRoof(size, wall, {.height = 4.2f, .color = kTiles}));
    house.Add(Windows(size, {.floors = floors, .firstHeight = 6.9f, .pane = {2, 2.2f}, .glass = kGlass}));
    house.Add(Band(size, 4.4f, 0.6f, {kWhite})).Add(Awning(size, 3, awning, kWhite));
    return house.Add(OnFrontAndEnds(Pane({0, 1.8f}, {7.5f, 2.4f}, kGlass), size));
}

// Glass runs round the walls in one band for each floor, 3.8 apart. With five floors the walls are
// 21 high and the bands start at 2.2, 6, 9.8, 13.6 and 17.4.
Shape Hotel(int floors, Color trim) {
    constexpr float kFloor = 3.8f;
    const Vec3 size{13, kFloor * floors + 2, 12};
    Shape hotel = Walls(size, kWhite).Add(Band(size, 2.2f, 2, kGlass).Row(floors, {0, kFloor, 0}));
    // The face towards +x is dropped because it lies against the wall: a slab 1.6 deep centred at
    // -7.3 ends at -6.5, half the hotel's width of 13.
    const Shape balcony = Slab({1.6f, 1.1f, 9}, {trim}).Remove([](Vec3, Vec3 normal) { return normal.x > 0.5f; });
    // The row starts one storey up and has one balcony fewer than there are floors, so the ground
    // floor gets none: five floors give four, at 4.9, 8.7, 12.5 and 16.3.
    hotel.Add(Shape(balcony).Move({-7.3f, kFloor + 1.1f, 0}).Row(floors - 1, {0, kFloor, 0}));
    return hotel.Add(Frustum({14.5f, 13.5f}, {7, 6}, 2.6f, {trim}), {0, size.y, 0});
}

Shape DomedHouse() {
    const Vec3 size{12, 9, 12};
    Shape house = Walls(size, kWhite).Add(Band(size, 8.2f, 0.8f, {kAzure}));
    house.Add(OnFrontAndEnds(Doorway({-3.5f, 1}, {2.2f, 5}, kGlass).Row(3, {3.5f, 0, 0}), size));
    // Points are radius and height, and each surface covers the stretch between two of them. The
    // first is an upright white drum on the wall top at 9; the other three close the dome at
    // radius 0.
    return house.Add(Banded({{4.6f, 9}, {4.6f, 11.5f}, {4.1f, 14}, {2.4f, 15.9f}, {0, 16.6f}}, 8,
                            {{kWhite}, {kAzure}, {kAzure}, {kAzure}}));
}

Shape ClockTower() {
    const Vec3 size{7, 24, 7};
    Shape tower = Walls(size, Cream).Add(Frustum({8.6f, 8.6f}, {}, 7, {kTiles}), {0, size.y, 0});
    tower.Add(Band(size, 16, 0.9f, {kTiles})).Add(OnFrontAndEnds(Doorway({0, 7}, {2, 6}, kGlass), size));
    tower.Add(OnFrontAndEnds(Figure(CircleOutline({0, 20.4f}, Vec2(2.5f), 8), {kAzure}), size));
    // One stroke makes both hands: it runs from the tip of the long one to the centre of the dial
    // at 20.4 and out again to the tip of the short one.
    return tower.Add(OnFrontAndEnds(Stroke({{0, 22.3f}, {0, 20.4f}, {1.4f, 20}}, 0.45f, {kWhite}), size, 2));
}

Shape Lighthouse() {
    Shape tower = Banded({{7, 0}, {6.3f, 8}, {5.6f, 16}, {4.9f, 24}, {4.2f, 32}, {3.6f, 39}}, 10, {{Red}, {kWhite}});
    // The lantern starts on the tower's last point, radius 3.6 at 39, so no gap opens between
    // them; change both together. The fourth stretch, from 42 to 47, is the lit one.
    tower.Add(Banded({{3.6f, 39}, {5.6f, 40.5f}, {5.6f, 42}, {3, 42}, {3, 47}, {4.4f, 47}, {0, 52}}, 10,
                     {{kWhite}, {Navy}, {Navy}, Lit(Color::Hex(0xffee88)), {Red}, {Red}}));
    const Vec3 cottage{8, 5, 8};
    tower.Add(Walls(cottage, kWhite).Add(GableRoof(cottage, kWhite, {.height = 3, .color = kAzure})), {2, 0, -11});
    return tower.Add(props::Boulder(3.5f, palette::Steel), {-8, 0, 6});
}

Shape Parasol(Color color) {
    return Gored({{2.8f, 3}, {0, 4.2f}}, 8, color, kWhite).Add(Beam({}, {0, 3.4f, 0}, 0.12f, {kWhite}, 3));
}

Shape BeachHut(Color color) {
    const Vec3 size{4.5f, 3.6f, 4.5f};
    Shape hut = Walls(size, color).Add(Frustum({5.6f, 5.6f}, {}, 2.4f, {kWhite}), {0, size.y, 0});
    return hut.Add(OnFrontAndEnds(Pane({0, 1.4f}, {1.5f, 2.8f}, {kWhite}), size));
}

Shape Buoy() {
    return Banded({{1, 0}, {0.6f, 1.1f}, {0.3f, 2.1f}, {0, 3}}, 4, {{Red}, {kWhite}});
}

Shape Marina(const Paving& paving) {
    const Shape jetty = Slab({17, 1.2f, 2.6f}, {kPlanks});
    // The small lift keeps the flat patch from sharing a plane with the water.
    const Shape ripple =
        Patch({{-2.5f, 0}, {0, 0.9f}, {2.5f, 0}, {0, -0.9f}}).Paint(Color::Hex(0xb5f2ff)).Move({0, 0.1f, 0});
    Lot marina(paving.ground, paving.footing, kWaterLevel);
    // Each place is x and z, then an optional scale and turn. The jetty is 17 long and centred at
    // x 8.5, so it reaches from x 0 out to 17.
    marina.Put(jetty, {{8.5f, -14}, {8.5f, 16}}).Put(Buoy(), {{24, 4}, {4, 27, 0.8f}});
    marina.Put(props::Sailboat(Red, Gold), {{7, -21, 1, 20}, {23, 22, 1.2f, -30}});
    marina.Put(props::Sailboat(kWhite, Red), {{6, 7, 1, 170}}).Put(props::Sailboat(Navy, Blue), {{18, -5, 1.25f, -10}});
    return marina.Put(ripple, {{5, -6}, {13, 2}, {22, -20}, {12, 25}, {26, 10}}).Whole();
}

Shape Beach(const Paving& paving, const Shape& palm) {
    Lot beach(kSand, paving.footing);
    beach.Plant(palm, {{3, -24}, {4, -3, 1.2f, 120}, {3, 19, 1.05f, 40}, {17, 8, 1.3f, 200}});
    beach.Plant(Parasol(Red), {{6, -14}, {13, 24}}).Plant(Parasol(Blue), {{7, 9}});
    return beach.Put(BeachHut(kCoral), {{15, -20}})
        .Put(BeachHut(kSky), {{15, -12}})
        .Put(BeachHut(kLemon), {{15, -4}})
        .Whole();
}

Shape FestiveArch() {
    Shape mast = Banded({{0.55f, 0}, {0.5f, 4}, {0.45f, 8}, {0.4f, 12}, {0, 14}}, 5, {{kAzure}, {kWhite}});
    // Moving the mast before mirroring puts the second one at -11.5. The bunting is added after
    // that, so it isn't doubled, and takes the same 11.5 to meet both masts.
    return mast.Move({11.5f, 0, 0}).Mirror().Add(props::Bunting(11.5f, {Red, Gold, kWhite, Blue}), {0, 12, 0});
}

}  // namespace

CityKit HarbourKit(const Paving& paving) {
    const Surface bark{Color::Hex(0xb9814f)};
    const Shape palm = props::Palm(8.5f, bark, {Color::Hex(0x35c255)});
    // Designated initialisers must follow the order in which CityKit declares its fields, so a new
    // entry can't go just anywhere.
    return {
        .buildings = {Townhouse(2, kLemon, Blue), Townhouse(1, kCoral, Red), Hotel(5, kAzure),
                      Townhouse(2, kSeafoam, palette::Orange), Townhouse(1, kSky, Red), DomedHouse(),
                      Townhouse(3, kRose, Blue), Townhouse(1, kLemon, palette::Green), Townhouse(2, kCoral, Blue),
                      ClockTower(), Townhouse(1, kSeafoam, Red), Hotel(4, kTiles)},
        .plants = {palm, props::Palm(10.5f, bark, {Color::Hex(0x59d14a)}),
                   props::RoundTree(7, bark.color, palette::Green)},
        .props = {Parasol(Red), BeachHut(kSky), props::Sailboat(Red, Gold), Buoy()},
        .lamp = props::StreetLamp(kWhite, kLemon),
        .landmark = Lighthouse(),
        .groves = {Marina(paving), Beach(paving, palm)},
        .barrier = Barrier(kWhite, {kAzure}),
        .arch = FestiveArch(),
        .lot = paving.verge,
    };
}

}  // namespace content
