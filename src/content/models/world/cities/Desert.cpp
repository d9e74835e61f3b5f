// Dune Ridge: adobe houses and roadside stops among cacti and banded mesas, under hot-air balloons.

#include "content/Palette.h"
#include "content/models/world/CityKit.h"
#include "content/models/world/Lettering.h"
#include "content/models/world/Props.h"

namespace content {
namespace {

using namespace masonry;
using palette::Cream, palette::Gold, palette::Red;

constexpr Color kClay = Color::Hex(0xf09a5c);
constexpr Color kPlaster = Color::Hex(0xffe6bd);
constexpr Color kRust = Color::Hex(0xd4552f);
constexpr Color kOchre = Color::Hex(0xee8a42);
constexpr Color kTurquoise = Color::Hex(0x1fc4c0);
constexpr Color kTimber = Color::Hex(0x8a5232);
constexpr Color kCactus = Color::Hex(0x3fb45c);
// Plain and dark, so doors and windows read as shaded holes in the bright walls.
constexpr Surface kOpening{Color::Hex(0x5a3442)};

// Two boxes, the upper one smaller and off centre, so that the lower roof stays visible as a
// terrace.
Shape Adobe(Color wall, Color trim, float upperHeight) {
    const Vec3 lower{12, 6, 12};
    const Vec3 upper{7.5f, upperHeight, 8};
    Shape house = Walls(lower, wall).Add(Band(lower, 5.2f, 0.8f, {trim})).Add(Awning(lower, 3.2f, trim, Cream));
    house.Add(OnFrontAndEnds(Doorway({-3, 0}, {2.2f, 3.6f}, kOpening).Add(Pane({2.5f, 2.6f}, {2.6f, 1.8f}, kOpening)),
                             lower));
    Shape storey = Walls(upper, palette::Lighter(wall, 0.2f)).Add(Band(upper, upper.y - 0.7f, 0.7f, {trim}));
    // Measured down from the top, so the openings stay below the trim whatever the height. At 5
    // they start 1 above the terrace, at 8 they start 4 above it. An `upperHeight` under 4 would
    // sink them into the lower house.
    storey.Add(OnFrontAndEnds(Doorway({-1.7f, upper.y - 4}, {1.5f, 2.5f}, kOpening).Row(2, {3.4f, 0, 0}), upper));
    // Shifted, the upper walls run from -2.25 to 5.25 in x and from -3 to 5 in z, within the 6 of
    // the lower ones.
    return house.Add(storey, {1.5f, lower.y, 1});
}

Shape DomedHall(Color dome) {
    const Vec3 size{11, 8, 11};
    Shape hall = Walls(size, kPlaster).Add(Band(size, 7, 1, {kRust}));
    // One doorway repeated at -3.3, 0 and 3.3, which leaves 1 of wall between openings of 2.3.
    hall.Add(OnFrontAndEnds(Doorway({-3.3f, 0}, {2.3f, 5.4f}, kOpening).Row(3, {3.3f, 0, 0}), size));
    return hall.Add(Turned({{3.8f, 8}, {4.9f, 10.6f}, {3.8f, 13.4f}, {0.9f, 15.2f}, {0, 17.5f}}, 8, {dome, 0.5f}));
}

Shape Watchtower() {
    const Vec3 top{6.4f, 4.5f, 6.4f};
    Shape lookout = Walls(top, kPlaster).Add(OnFrontAndEnds(Doorway({0, 0.8f}, {2.4f, 3}, kOpening), top));
    // An empty top size brings the frustum to a point.
    lookout.Add(Frustum({7.4f, 7.4f}, {}, 4, {kTurquoise}), {0, top.y, 0});
    // The lookout is 6.4 wide on a shaft that has narrowed to 5, so it juts out by 0.7 on each
    // side.
    return Frustum({8, 8}, {5, 5}, 15, {kClay}).Add(lookout, {0, 15, 0});
}

Shape WaterTower() {
    // One leaning leg, repeated around the axis. At the top it is about 2.8 from the centre, under
    // the tank's radius of 3.8.
    Shape tower = Beam({3, 0, 3}, {2, 10, 2}, 0.35f, {kTimber}, 3).Radial(4);
    // The points at 12 and 13.6 don't change the outline. They split the tank so that the cream
    // stripe can have its own colour.
    return tower.Add(Banded({{0, 10}, {3.8f, 10}, {3.8f, 12}, {3.8f, 13.6f}, {3.8f, 15.6f}, {0, 18}}, 8,
                            {{kTimber}, {kTurquoise}, {Cream}, {kTurquoise}, {kRust}}));
}

Shape RoadsideStop(std::string_view name, Color color) {
    const Vec3 size{10, 5, 12};
    Shape stop = Walls(size, Cream).Add(Band(size, 1.6f, 2, {Color::Hex(0x2b7fa8)}));
    // Moved towards -x, the roof slab overhangs the walls by 2.3 on that side and by 0.7 on the
    // other.
    stop.Add(Box({13, 1.1f, 13.5f}).Paint(color), {-0.8f, 5.4f, 0});
    return stop.Add(props::Signboard({8, 3.8f}, 11, {color}, Lettering(name, 2.3f, Lit(Cream))), {-4, 0, 0});
}

// Modelled at a height of 8 and scaled as a whole at the end, so the arms keep their proportions.
// Other numbers in here are for that height.
Shape Saguaro(float height) {
    const Surface skin{kCactus};
    const auto limb = [&](float radius, float length) {
        // Straight up to one radius below the end, then closing to a point: the trunk narrows from
        // 7.15 to 8.
        return Turned({{radius, 0}, {radius, length - radius}, {0, length}}, 5, skin);
    };
    const Shape arm = Beam({0, 0.4f, 0}, {2, 0.4f, 0}, 0.5f, skin, 3).Add(limb(0.58f, 3.2f), {2, 0, 0});
    Shape cactus = limb(0.85f, 8).Add(arm, {0, 2.6f, 0}).Add(arm, {0, 3.7f, 0}, {0, 180, 0}, 0.9f);
    return cactus.Gradient(Color{0.8f, 0.85f, 0.85f}, Color{1.2f, 1.15f, 1}).Scale(height / 8);
}

Shape BarrelCactus() {
    // The flower's profile ends lower in the middle, at 2.7, than at its rim of 2.8, which makes a
    // shallow cup.
    return Lump({1.4f, 1.4f, 1.4f}, kCactus)
        .Move({0, 1, 0})
        .Add(Turned({{0.1f, 2.2f}, {0.6f, 2.8f}, {0, 2.7f}}, 4, {palette::Pink}));
}

Shape Mesa(float radius, float height) {
    // Radius and height as shares of the whole, scaled below. Seven points make six bands, so a
    // new point needs a new surface too. The last band is the flat top.
    const std::vector<Vec2> profile{{1, 0},       {0.72f, 0.3f}, {0.68f, 0.52f}, {0.66f, 0.62f},
                                    {0.6f, 0.9f}, {0.52f, 1},    {0, 1}};
    return Banded(profile, 6, {{kOchre}, {kRust}, {kPlaster}, {kRust}, {kOchre}, {kClay}})
        .Scale({radius, height, radius * 1.25f});
}

Shape SunPyramid() {
    constexpr int kSteps = 5;
    constexpr float kRise = 6.5f;
    Shape pyramid;
    for (int i = 0; i < kSteps; ++i) {
        // The steps are 32, 26.6, 21.2, 15.8 and 10.4 wide. Each one sits on a trim 2.4 narrower
        // than the step below, which leaves a ledge of 1.5 all round.
        const Vec2 base(32 - 5.4f * i);
        Shape step = Frustum(base, base - 3.0f, kRise - 1, {i % 2 == 0 ? kClay : kPlaster});
        step.Add(Frustum(base - 2.4f, base - 2.4f, 1, {kTurquoise}), {0, kRise - 1, 0});
        pyramid.Add(step, {0, kRise * i, 0});
    }
    const float top = kRise * kSteps;
    // A ramp from 1 outside the lowest step, whose half-width is 16, to just outside the top trim,
    // repeated on the four sides.
    pyramid.Add(Shape().AddQuad({-2.5f, 0, -17}, {-2, top, -4.6f}, {2, top, -4.6f}, {2.5f, 0, -17}, {kRust}).Radial(4));
    return pyramid.Add(Extrude(StarOutline({0, top + 7}, 7.5f, 5, 10), 1.5f).Paint({.color = Gold, .glow = 0.6f}));
}

// Sweeps a ring of rock along the joints, from a foot below the ground to the crown, and mirrors
// that half. The last joint must have x = 0, or the halves won't meet.
Shape RockArch() {
    struct Joint {
        Vec2 at;
        float radius;
    };
    const Joint joints[] = {{{15, -6}, 4.6f}, {{14.2f, 4}, 3.3f}, {{13.4f, 8}, 2.8f},
                            {{11, 13}, 3},    {{6, 16.2f}, 2.4f}, {{0, 17}, 2}};
    std::vector<Section> rings;
    for (const Joint& joint : joints) {
        // Points away from {0, 4}, and straight sideways for joints below that height, so the legs
        // get level rings. At the crown it is {0, 1}, which lays the ring flat in the plane of the
        // mirror.
        const Vec2 outwards = Normalized(Vec2(joint.at.x, std::max(joint.at.y - 4, 0.0f)));
        Section& ring = rings.emplace_back();
        for (const Vec2& p : CircleOutline({}, Vec2(joint.radius), 5))
            ring.emplace_back(joint.at + outwards * p.x, p.y * 1.3f);
        // Repeats the first point, so that the sheet closes around the rock.
        ring.push_back(ring.front());
    }
    // One colour for each strip between two joints: six joints, five strata. A further joint needs
    // a further colour, as `row` indexes this array.
    const Color strata[] = {kRust, kPlaster, kOchre, kRust, kOchre};
    return Sheet(rings, [&](int row, int) { return Surface{strata[row]}; }).Flip().Mirror();
}

Shape Canyon(const Paving& paving) {
    Lot canyon(paving.ground, paving.footing);
    canyon.Put(Mesa(11, 26), {{18, -14}, {20, 17, 0.7f, 30}}).Put(Mesa(4, 17), {{9, 4}});
    canyon.Plant(Saguaro(8), {{3, -20}, {4, 20, 0.8f, 20}});
    return canyon.Put(props::Boulder(2, kOchre), {{3, -6}, {7, 26, 1.4f, 50}}).Whole();
}

Shape CactusField(const Paving& paving) {
    Lot field(paving.ground, paving.footing);
    field.Plant(Saguaro(8), {{3, -24}, {9, -6, 1.3f, 15}, {4, 16, 1.1f, 170}})
        .Put(BarrelCactus(), {{2, -11}, {3, 5, 0.8f}});
    // In the colour of the ground, so the mounds read as dunes and not as separate objects.
    field.Put(props::Mound({10, 7, 17}, paving.ground), {{20, -12}, {21, 15, 0.8f}});
    return field.Put(props::Balloon(26, Red, Gold), {{10, 8}}).Whole();
}

}  // namespace

CityKit DesertKit(const Paving& paving) {
    return {
        .buildings = {Adobe(kClay, kTurquoise, 5), RoadsideStop("EAT", Red), Mesa(7.5f, 19), Adobe(kPlaster, kRust, 8),
                      Adobe(kPlaster, kTurquoise, 5), DomedHall(kTurquoise), Watchtower(), Adobe(kClay, kRust, 5),
                      WaterTower(), Adobe(kOchre, Cream, 7), DomedHall(Gold), RoadsideStop("INN", kTurquoise)},
        .plants = {Saguaro(7.5f), BarrelCactus(), props::Palm(9, {kTimber}, {Color::Hex(0x7cbf3a)})},
        .props = {props::Boulder(2.4f, kOchre), Mesa(4, 14), props::Balloon(24, kTurquoise, Cream)},
        .lamp = props::StreetLamp(kTimber, Gold),
        .landmark = SunPyramid(),
        .groves = {CactusField(paving), Canyon(paving)},
        .barrier = Barrier(kPlaster, {kTurquoise}),
        .arch = RockArch(),
        .lot = paving.ground,
    };
}

}  // namespace content
