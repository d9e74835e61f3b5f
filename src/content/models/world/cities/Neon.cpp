// Neon City: dark towers drawn in light, glowing signs, and a big wheel.

#include "content/Palette.h"
#include "content/models/world/CityKit.h"
#include "content/models/world/Lettering.h"
#include "content/models/world/Props.h"

namespace content {
namespace {

using namespace masonry;

constexpr Color kDusk = Color::Hex(0x3a3288);
constexpr Color kMidnight = Color::Hex(0x232c70);
constexpr Color kPlum = Color::Hex(0x4c2878);
constexpr Surface kBoard{Color::Hex(0x151238)};
constexpr Surface kCyan = Lit(Color::Hex(0x3ff0ff));
constexpr Surface kMagenta = Lit(Color::Hex(0xff45c4));
constexpr Surface kAmber = Lit(Color::Hex(0xffd24f));
constexpr Surface kLime = Lit(Color::Hex(0x7dff7a));
constexpr Surface kViolet = Lit(Color::Hex(0xa878ff));

/// Walls that catch the glow of `light` from the street, above a lit shop front.
Shape Shell(Vec3 size, Color wall, const Surface& light) {
    // The exact comparison works because the slab stands on y 0 and hasn't been moved. Only the
    // foot corners take 30% of the light's colour, so the glow fades out up the wall; the bands
    // are added later and keep their own colour.
    Shape shell = Slab(size, {wall}).Edit([&](Vertex& corner) {
        if (corner.position.y == 0) corner.color = Lerp(wall, light.color, 0.3f);
    });
    shell.Add(Band(size, size.y - 0.8f, 0.8f, light)).Add(Band(size, 3.8f, 0.45f, light));
    const Surface shopWindow = Lit(Lerp(wall, light.color, 0.7f));
    return shell.Add(OnFrontAndEnds(
        Pane({0, 1.7f}, {size.z * 0.7f, 2.4f}, shopWindow).Gradient(kWhite, Color{0.5f, 0.5f, 0.7f}), size));
}

/// Only some of its windows are lit, in runs.
Shape OfficeTower(int floors, Color wall, const Surface& light, const Surface& windows) {
    constexpr float kFloor = 3.4f;
    const Vec3 size{12, 7 + kFloor * floors, 12};
    // Seeding with the floor count gives a tower the same windows on every build. Towers with
    // equal floor counts share their pattern, and another draw from the stream inside the loop
    // shifts the ones after it.
    RandomStream random(floors);
    Shape runs;
    for (int floor = 0; floor < floors; ++floor) {
        const float width = 2.4f * random.Range(1, 5);
        // Pushes the run against one side of a field 9.6 wide, the sides alternating by floor. A
        // run 4.8 wide is centred at 2.4 or -2.4, so its outer edge lies 4.8 from the middle.
        const float x = (9.6f - width) / 2 * (floor % 2 == 0 ? 1 : -1);
        runs.Add(Pane({x, 6.6f + kFloor * floor}, {width, 1.4f}, Lit(windows.color.Shaded(random.Range(0.7f, 1.0f)))));
    }
    return Shell(size, wall, light)
        .Add(OnFrontAndEnds(runs, size))
        .Add(Turned({{0.4f, 0}, {0, 9}}, 3, light), {2, size.y, 0});
}

Shape RibbedTower(float height, Color wall, const Surface& light) {
    const Vec3 size{11, height, 11};
    const Vec3 crown{7, 7, 7};
    // The ribs run from 5.5 up to 2.5 below the top: at a height of 38 the centre is 20.5 and the
    // length 30, so 5.5 to 35.5. That clears both of the shell's bands. The height must stay above
    // 8 or no rib is left.
    const Shape ribs = Pane({-3.3f, height / 2 + 1.5f}, {0.7f, height - 8}, light)
                           .Gradient(Color{0.4f, 0.35f, 0.8f}, kWhite)
                           .Row(3, {3.3f, 0, 0});
    Shape top = Slab(crown, {wall})
                    .Add(Band(crown, 2, 0.7f, light).Row(2, {0, 2.5f, 0}))
                    .Add(Frustum({7, 7}, {}, 6, light), {0, crown.y, 0});
    return Shell(size, wall, light).Add(OnFrontAndEnds(ribs, size)).Add(top, {0, height, 0});
}

Shape RoundTower(int rings, Color wall, const Surface& light) {
    // Every ring adds two points, its foot and its head 1 higher, so wall and light take turns
    // along the profile. Four rings make nine stretches; the ninth, the cone from 29 to 32, is
    // wall-coloured again.
    std::vector<Vec2> profile{{6, 0}};
    for (int i = 1; i <= rings; ++i) profile.insert(profile.end(), {{6, 7.0f * i}, {6, 7.0f * i + 1}});
    profile.emplace_back(0, 7.0f * rings + 4);
    return Banded(profile, 6, {{wall}, light});
}

Shape Framed(Shape picture, Vec2 size, const Surface& light) {
    // Insets the frame so that the stroke stays on the board: for 11 by 6 its line runs at 5.2 and
    // 2.7, and half its width of 0.35 still fits. It starts and ends at the middle of the lower
    // edge, so all four corners are bends within the stroke.
    const Vec2 half = size / 2.0f - 0.3f;
    return picture.Add(
        Stroke({{0, -half.y}, {half.x, -half.y}, half, {-half.x, half.y}, -half, {0, -half.y}}, 0.35f, light));
}

Shape Billboard(const Shape& picture, const Surface& frame, float postHeight) {
    const Vec2 size{11, 6};
    return props::Signboard(size, postHeight, kBoard, Framed(picture, size, frame));
}

/// A low hall with a billboard on its roof.
Shape Arcade(Color wall, const Surface& light, const Shape& picture) {
    const Vec3 size{12, 10, 12};
    Shape hall =
        Shell(size, wall, light).Add(Windows(size, {.columns = 3, .floors = 1, .firstHeight = 6.7f, .glass = kViolet}));
    return hall.Add(Billboard(picture, light, 1.5f), {-2, size.y, 0});
}

Shape Bolt(const Surface& light) {
    return Figure({{1.4f, 2.3f}, {-1.9f, -0.4f}, {-0.2f, -0.4f}, {-1.2f, -2.3f}, {2, 0.6f}, {0.3f, 0.6f}}, light);
}

Shape Hologram(const Surface& light) {
    // The gem starts at 2.2 and the base ends at 1, so the gem seems to float.
    Shape gem = Turned({{0, 2.2f}, {1.7f, 4.6f}, {0, 7}}, 4, {.color = light.color, .glow = 0.6f});
    return gem.Add(Banded({{1.6f, 0}, {1.2f, 1}, {0, 1}}, 4, {{kDusk}, light}));
}

Shape BigWheel() {
    constexpr int kCabins = 12;
    constexpr float kRadius = 16;
    const Vec3 hub{0, 27, 0};
    const auto hoop = [](float radius, float width, const Surface& light) {
        // Twice as many corners as cabins, so every cabin hangs at a corner of the hoop. The first
        // point is repeated at the end because a stroke leaves its path open.
        Outline points = CircleOutline({}, Vec2(radius), 2 * kCabins);
        points.push_back(points.front());
        return Stroke(points, width, light);
    };
    // Spokes, hoops and cabins get z 0.2, 0 and -0.2, so that flat shapes that overlap don't share
    // a plane.
    Shape wheel = Stroke({{0, 0}, {0, kRadius}}, 0.4f, kViolet).Radial(kCabins, kForward).Move({0, 0, 0.2f});
    wheel.Add(hoop(kRadius, 0.9f, kMagenta))
        .Add(hoop(kRadius * 0.6f, 0.6f, kCyan))
        .Add(Figure(StarOutline({}, 4, 1.9f), kAmber));
    // The product is positive in two opposite quarters of the wheel, which get amber cabins; the
    // others are cyan.
    for (const Vec2& at : CircleOutline({}, Vec2(kRadius), kCabins))
        wheel.Add(Pane(at, {2.6f, 2.4f}, at.x * at.y > 0 ? kAmber : kCyan).Move({0, 0, -0.2f}));
    const Shape legs = Beam({8, 0, 0}, hub, 0.7f, {kDusk}).Mirror();
    // The wheel is doubled on the ends of a box 2.4 deep and only then raised to the hub, which
    // leaves the legs between the two. No cabin is centred below 27 - 16 = 11, well above the
    // base's 6.
    return OnEnds(wheel, Vec3(2.4f)).Move(hub).Add(legs).Add(Shell({20, 6, 10}, kPlum, kCyan));
}

Shape LightHoops() {
    const std::vector<Vec2> path{{-11.5f, 0}, {-13, 7}, {-8, 13.5f}, {8, 13.5f}, {13, 7}, {11.5f, 0}};
    Shape hoops;
    for (int i = -1; i <= 1; ++i) {
        // The dark stroke is 1.5 wide and the light 0.6, so a dark rim shows on both sides of it.
        // The box of no size puts the light on both faces of the flat hoop.
        Shape hoop =
            Stroke(path, 1.5f, {kDusk}).TwoSided().Add(OnEnds(Stroke(path, 0.6f, i == 0 ? kCyan : kMagenta), {}));
        hoops.Add(hoop, {0, 0, 9.0f * i});
    }
    return hoops;
}

Shape Plaza(const Paving& paving, const Shape& palm, const Shape& billboard, const Shape& tower) {
    Lot plaza(paving.ground, paving.footing);
    plaza.Put(palm, {{3, -24}, {3, -6, 1.15f, 90}, {3, 24, 1, 200}}).Put(billboard, {{7, 10}});
    return plaza.Put(Hologram(kLime), {{4, -15}}).Put(tower, {{22, -16}, {23, 18, 0.8f}}).Whole();
}

}  // namespace

CityKit NeonKit(const Paving& paving) {
    const Shape pinkPalm = props::Palm(8.5f, {kDusk}, kMagenta);
    const Shape bluePalm = props::Palm(9.5f, {kDusk}, kCyan);
    const Shape nitro = Billboard(Lettering("NITRO", 2.1f, kLime), kMagenta, 8);
    const Shape star = Billboard(Figure(StarOutline({}, 2.3f, 1), kAmber), kCyan, 9);
    return {
        .buildings = {OfficeTower(8, kMidnight, kCyan, kAmber), Arcade(kPlum, kMagenta, Lettering("GO", 3.6f, kCyan)),
                      RibbedTower(38, kDusk, kMagenta), OfficeTower(5, kPlum, kViolet, kCyan),
                      RibbedTower(28, kMidnight, kCyan), OfficeTower(11, kDusk, kMagenta, kAmber),
                      Arcade(kMidnight, kCyan, Bolt(kAmber)), RoundTower(4, kPlum, kMagenta),
                      OfficeTower(6, kPlum, kAmber, kMagenta), RoundTower(6, kMidnight, kCyan),
                      OfficeTower(9, kMidnight, kLime, kCyan),
                      Arcade(kDusk, kAmber, Lettering("NEON", 2.5f, kMagenta))},
        .plants = {pinkPalm, bluePalm},
        .props = {Hologram(kLime), nitro, star},
        .lamp = props::StreetLamp(kDusk, kCyan.color),
        .landmark = BigWheel(),
        .groves = {Plaza(paving, bluePalm, star, RibbedTower(16, kPlum, kViolet)),
                   Plaza(paving, pinkPalm, nitro, OfficeTower(12, kMidnight, kCyan, kAmber))},
        .barrier = Barrier(kDusk, kCyan),
        .arch = LightHoops(),
        .lot = paving.ground,
    };
}

}  // namespace content
