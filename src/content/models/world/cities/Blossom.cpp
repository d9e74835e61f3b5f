// Petal Bay: tea houses with flared roofs, cherry trees, lanterns and a pagoda.

#include "content/Palette.h"
#include "content/models/world/CityKit.h"
#include "content/models/world/Props.h"

namespace content {
namespace {

using namespace masonry;
using palette::Cream, palette::Gold;

constexpr Color kLacquer = Color::Hex(0xe8403a);
constexpr Color kIndigo = Color::Hex(0x4a5596);
constexpr Color kJade = Color::Hex(0x2aa595);
constexpr Color kBark = Color::Hex(0x6e4238);
constexpr Color kPink = Color::Hex(0xff9cc6);
constexpr Color kDeepPink = Color::Hex(0xff74b0);
constexpr Color kStone = Color::Hex(0xbcbdd0);
constexpr Color kPond = Color::Hex(0x58cdf0);
// Already a `Surface`, so it goes into lists of surfaces without the braces that the colours need.
constexpr Surface kPaper = Lit(Color::Hex(0xffe3a0));

/// Shallow at the eaves and steep above, over walls of `width`. It narrows to `topWidth`.
Shape FlaredRoof(float width, float topWidth, float height, Color color) {
    // The eaves reach beyond the walls: a width of 10 gives 14.2, or 2.1 on each side.
    const Vec2 eaves(width * 1.2f + 2.2f);
    // Halfway in, but reached at 28% of the height, which makes the bend. Under a storey of 7.8
    // the knee is 11 wide, and each half of the slope covers the same 1.6 sideways.
    const Vec2 knee = Lerp(eaves, Vec2(topWidth), 0.5f);
    // The flat top of the lower part goes, as the upper part stands on it and hides it. The limit
    // of 0.999 spares the slopes.
    Shape roof =
        Frustum(eaves, knee, height * 0.28f, {color}).Remove([](Vec3, Vec3 normal) { return normal.y > 0.999f; });
    roof.Add(Frustum(knee, Vec2(topWidth), height * 0.72f, {palette::Lighter(color, 0.1f)}), {0, height * 0.28f, 0});
    // Closes the roof from below. A patch faces up, so it is flipped to be seen by someone looking
    // up at the eaves.
    return roof.Add(Patch(RectangleOutline({}, eaves)).Flip().Paint(palette::Darker(color, 0.35f)));
}

// The defaults make a complete house of one storey, so `BlossomKit` names just what differs.
struct Tiers {
    int count = 1;
    float width = 10;
    // The height of the walls of each storey. Roofs and finial are fractions of it, so it scales
    // the whole house upwards.
    float storey = 4.6f;
    // The width of a storey as a share of the one below: 10, 7.8, 6.1 and so on.
    float taper = 0.78f;
    Color wall = Cream;
    Color roof = kIndigo;
};

/// Storeys that shrink upwards, each under its own roof.
Shape TieredHouse(const Tiers& tiers) {
    // Works upwards, with `size` and `y` describing the storey in hand. A count of 2 with the
    // defaults puts the second storey at 4.6 + 2.07 = 6.67 and the tip at 15.64. A count of 0
    // would leave the finial alone on the ground.
    Shape house;
    Vec3 size{tiers.width, tiers.storey, tiers.width};
    float y = 0;
    for (int i = 1; i <= tiers.count; ++i) {
        const bool isTop = i == tiers.count;
        // The width of the next storey is also where this roof stops, so that roof and walls meet.
        const float above = size.x * tiers.taper;
        // The last roof has no storey to carry, so it rises about twice as high and closes to a
        // point.
        const float rise = tiers.storey * (isTop ? 0.95f : 0.45f);
        // The band under the roof has to contrast, so lacquered walls get a cream one.
        Shape storey =
            Walls(size, tiers.wall)
                .Add(Band(size, size.y * 0.84f, size.y * 0.16f, {tiers.wall == kLacquer ? Cream : kLacquer}));
        storey.Add(Windows(
            size,
            {.floors = 1, .firstHeight = size.y * 0.45f, .pane = {size.x * 0.3f, size.y * 0.46f}, .glass = kPaper}));
        house.Add(storey.Add(FlaredRoof(size.x, isTop ? 0 : above, rise, tiers.roof), {0, size.y, 0}), {0, y, 0});
        y += size.y + rise;
        size.x = size.z = above;
    }
    // Begins 1 below the tip of the roof, so that it grows out of it.
    return house.Add(Turned({{tiers.storey * 0.1f, -1}, {0, tiers.storey * 0.6f}}, 3, {Gold}), {0, y, 0});
}

Shape PaperLantern() {
    return Turned({{0, -0.8f}, {0.7f, -0.45f}, {0.7f, 0.45f}, {0, 0.8f}}, 5,
                  {.color = Color::Hex(0xff6648), .glow = 0.7f});
}

Shape LanternPost() {
    Shape post = Beam({}, {0, 6.8f, 0}, 0.22f, {kBark}).Add(Beam({0.5f, 6.4f, 0}, {-2, 6.4f, 0}, 0.15f, {kBark}, 3));
    // The lantern is modelled around its centre. Its top is 0.8 higher, at 6.3, just under the
    // middle of the arm at 6.4.
    return post.Add(PaperLantern(), {-1.5f, 5.5f, 0});
}

// The third band, from 1.9 to 2.8, is the lit chamber. The two points at 2.8 make a flat ledge,
// the underside of the cap.
Shape StoneLantern() {
    return Banded({{0.9f, 0}, {0.4f, 1.8f}, {0.8f, 1.9f}, {0.8f, 2.8f}, {1.5f, 2.8f}, {0, 3.9f}}, 4,
                  {{kStone}, {kStone}, kPaper, {kStone}, {kStone}});
}

Shape Footbridge() {
    // The rail and the deck below bend at the same x, with the rail 0.2 to 0.4 higher. Change both
    // together, or the rail leaves the deck.
    const Shape rail = Stroke({{-6, 0.2f}, {-3, 2.2f}, {0, 2.8f}, {3, 2.2f}, {6, 0.2f}}, 1.1f, {kLacquer}).TwoSided();
    const auto across = [](float x, float y) { return Section{{x, y, -1.5f}, {x, y, 1.5f}}; };
    Shape deck = Sheet({across(-6, 0), across(-3, 1.8f), across(0, 2.4f), across(3, 1.8f), across(6, 0)}).Paint(kBark);
    return deck.Add(rail, {0, 0, -1.5f}).Add(rail, {0, 0, 1.5f});
}

Shape Gate() {
    // Just the post is mirrored. The beams already span the road and are added afterwards.
    Shape gate =
        Banded({{1.05f, 0}, {1.05f, 1.8f}, {0.8f, 13}}, 6, {{kIndigo}, {kLacquer}}).Move({11.5f, 0, 0}).Mirror();
    gate.Add(Box({27, 1.1f, 0.9f}).Paint(kLacquer), {0, 10.4f, 0}).Add(Box({2, 2.4f, 1.2f}).Paint(Gold), {0, 11.9f, 0});
    const Outline lintel{{-14.5f, 13}, {14.5f, 13}, {16.5f, 15.4f}, {10, 14.4f}, {-10, 14.4f}, {-16.5f, 15.4f}};
    // Moved first and then repeated, which puts the lanterns at x = -6 and 6.
    return gate.Add(Extrude(lintel, 2).Paint(kIndigo)).Add(PaperLantern().Move({-6, 9, 0}).Row(2, {12, 0, 0}));
}

Shape Orchard(const Paving& paving, const Shape& pale, const Shape& deep) {
    Lot orchard(paving.ground, paving.footing);
    orchard.Plant(pale, {{4, -23, 1.1f}, {4, 8, 1.2f, 100}}).Plant(deep, {{5, -7, 1.1f, 200}, {4, 23, 1, 60}});
    orchard.Put(props::RoundTree(13, kBark, kPink), {{17, -14}, {18, 16, 1.15f, 40}});
    return orchard.Put(props::Mound({8, 8, 22}, Color::Hex(0x6cc95e)), {{22, 0}}).Whole();
}

Shape WaterGarden(const Paving& paving, const Shape& pale, const Shape& deep) {
    Lot garden(paving.ground, paving.footing);
    // The water reaches from x = 5 to 15, and the bridge, 12 long and centred on x = 10, has its
    // feet on the banks at 4 and 16.
    garden.Put(Patch(CircleOutline({}, {5, 22}, 10)).Paint({.color = kPond, .gloss = 1}).Move({0, 0.1f, 0}), {{10, 0}});
    garden.Put(Footbridge(), {{10, 2}}).Put(StoneLantern(), {{2, -8}, {2, 11}});
    // Eaves of 6 * 1.2 + 2.2 = 9.4 around x = 22 begin at 17.3, clear of the water.
    garden.Put(TieredHouse({.width = 6, .wall = kLacquer, .roof = kJade}), {{22, 2}});
    return garden.Plant(pale, {{4, -24}, {21, 20, 1.3f, 90}}).Plant(deep, {{4, 25, 0.9f}}).Whole();
}

}  // namespace

// Trees that appear more than once are built here once: `pale` and `deep` serve the plants and
// both groves, `bigTree` two places among the buildings.
CityKit BlossomKit(const Paving& paving) {
    const Shape pale = props::RoundTree(9, kBark, kPink, 3);
    const Shape deep = props::RoundTree(8.5f, kBark, kDeepPink, 2);
    const Shape bigTree = props::RoundTree(15, kBark, kPink, 2);
    return {
        .buildings = {TieredHouse({.count = 2}), TieredHouse({.wall = kLacquer, .roof = kJade}), bigTree,
                      TieredHouse({.count = 2, .roof = kJade}), TieredHouse({.roof = kJade}),
                      TieredHouse({.count = 3, .width = 9, .wall = kLacquer}), TieredHouse({}),
                      props::Pine(15, kJade, palette::Green), bigTree, TieredHouse({.count = 2, .wall = kLacquer}),
                      TieredHouse({.count = 2, .roof = kLacquer}), TieredHouse({})},
        .plants = {props::RoundTree(8, kBark, kPink, 2), deep, pale},
        .props = {StoneLantern(), Footbridge(), props::Boulder(1.8f, kStone)},
        .lamp = LanternPost(),
        .landmark = TieredHouse({.count = 5, .width = 19, .storey = 6.6f, .taper = 0.84f, .wall = kLacquer}),
        .groves = {WaterGarden(paving, pale, deep), Orchard(paving, pale, deep)},
        .barrier = Barrier(Cream, {kLacquer}),
        .arch = Gate(),
        .lot = paving.ground,
    };
}

}  // namespace content
