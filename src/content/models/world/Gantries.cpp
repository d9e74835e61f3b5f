/*
 * Builds the start and finish gantries, the lit start lamps and the finish tape as shared meshes.
 * Both gantries come from one recipe that takes a word and a colour; the start one then gets a
 * housing with dim lamps. The lit lamps are separate meshes in the gantry's own coordinates, so
 * they cover their dim twins only when placed exactly where the gantry stands.
 */
#include <array>

#include "content/Palette.h"
#include "content/models/world/Furniture.h"
#include "content/models/world/Lettering.h"
#include "content/models/world/Masonry.h"

namespace content::furniture {
namespace {

using namespace masonry;
using namespace palette;

constexpr float kLegSide = 10.5f;
constexpr Vec3 kBanner{2 * kLegSide, 3.2f, 1.2f};
constexpr float kBannerHeight = 11.2f;
constexpr Vec3 kLampHousing{10.4f, 1.9f, 0.8f};
constexpr float kLampHeight = 8.7f;
constexpr std::array kLampColors{Color::Hex(0xff3b30), Color::Hex(0xffd21f), Color::Hex(0x35ff6e)};

Shape Leg(Color color) {
    Shape leg = Frustum({2.6f, 2.6f}, {2, 2}, 1.5f, {Navy}).Add(Slab({2, 6, 2}, {Navy}), {0, -6, 0});
    leg.Add(Banded({{1.1f, 1.5f}, {1.1f, 4.2f}, {1.1f, 6.9f}, {1.1f, 9.6f}}, 4, {{White}, {color}}));
    leg.Add(Block({2.2f, 4, 2.2f}, 0.3f).Paint(color), {0, 9.3f, 0})
        .Add(Beam({0, 13, 0}, {0, 17, 0}, 0.12f, {White}, 3));
    // The wave has almost died out at the edge by the pole: at x = 1.4 the sine is about 0.06, so
    // the flag stays attached.
    const Shape flag =
        Chequers(4, 3, 0.7f, Ink, White).Warp([](Vec3 p) { return p + Vec3(0, 0.15f, 0.3f) * std::sin(p.x * 2.2f); });
    return leg.Add(Shape(flag).TwoSided(), {-1.5f, 15.9f, 0}).Move({kLegSide, 0, 0});
}

Shape Gantry(std::string_view word, Color color) {
    constexpr float kLineLift = 0.05f;
    // Mirror comes before the word is added, or the letters would be doubled and reversed. FINISH
    // is 10.8 wide and ends near x = 5.4, clear of the chequers, which start at 7.9 - 1.425 =
    // 6.475.
    Shape face = Chequers(3, 3, 0.95f, Ink, White).Move({7.9f, 0, 0}).Mirror().Add(Lettering(word, 2.2f, Lit(White)));
    Shape banner = Box(kBanner, 0.15f).Paint({.color = color, .glow = 0.5f}).Add(OnEnds(face, kBanner));
    Shape gantry = Leg(color).Mirror().Add(banner, {0, kBannerHeight, 0});
    return gantry.Add(Chequers(14, 3, 1.08f, Ink, White), {0, kLineLift, 0}, {90, 0, 0});
}

/// Each colour has a pair of lamps: red outermost and green in the middle.
Shape Lamps(std::size_t color, const Surface& surface, int layer) {
    // Gives x = 4.1, 2.46 and 0.82 for colours 0, 1 and 2; Mirror adds the other lamp of each
    // pair.
    const Vec2 center{4.1f - 1.64f * color, kLampHeight};
    return OnEnds(Figure(CircleOutline(center, Vec2(0.68f), 10), surface).Mirror(), kLampHousing, layer);
}

Shape StartGantryShape() {
    Shape gantry = Gantry("START", Blue).Add(Box(kLampHousing, 0.2f).Paint(Ink), {0, kLampHeight, 0});
    for (std::size_t i = 0; i < kLampColors.size(); ++i) gantry.Add(Lamps(i, {Darker(kLampColors[i], 0.75f)}, 1));
    return gantry;
}

}  // namespace

MeshPtr StartGantry() {
    static const MeshPtr mesh = StartGantryShape().Finish();
    return mesh;
}

MeshPtr FinishGantry() {
    static const MeshPtr mesh = Gantry("FINISH", Red).Finish();
    return mesh;
}

MeshPtr StartLights(StartLight light) {
    const auto lit = [](std::size_t color) { return Lamps(color, Lit(kLampColors[color]), 2).Finish(); };
    // StartLight's value is the index here, so the enum and kLampColors must keep the same order.
    static const std::array meshes{lit(0), lit(1), lit(2)};
    return meshes[static_cast<std::size_t>(light)];
}

MeshPtr FinishRibbon() {
    // The tape's middle hangs at 1.3 and its ends, at x = 10 and -10, at 1.3 + 0.6 = 1.9.
    const auto sag = [](Vec3 p) { return p + kUp * (1.3f + 0.006f * p.x * p.x); };
    static const MeshPtr mesh = Chequers(40, 2, 0.5f, Red, White).Warp(sag).TwoSided().Finish();
    return mesh;
}

}  // namespace content::furniture
