/*
 * Models the workshop's furniture from simple solids, each piece returned as one merged shape that
 * the walls can place. Depth is layered by hand: flat details such as drawers, handles and tools
 * sit 0.01 or more nearer to -z than the surface behind them, or they would flicker or vanish.
 * Heights are fixed numbers too, so a change to a rack or a bench top must be carried over to
 * whatever stands on it.
 */
#include "content/models/workshop/WorkshopProps.h"

#include "content/Palette.h"
#include "content/models/cars/CarMeshes.h"
#include "content/models/cars/CarSurfaces.h"
#include "content/models/kit/Solids.h"

namespace content::workshop_props {
namespace {

using car_surface::Chrome;
using car_surface::Plastic;
using car_surface::Rubber;

constexpr Surface kWood{Color::Hex(0xe3a45c)};
constexpr Surface kFrame{palette::Orange, 0.4f};

Shape Plate(Vec2 center, Vec2 size, float z, const Surface& surface) {
    return Panel(RectangleOutline(center, size)).Paint(surface).Move({0, 0, z});
}

/// Two uprights and `shelves` boards, 1.1 apart.
Shape Rack(float width, int shelves, const Surface& surface) {
    // Mirror supplies the second upright. Boards are 0.1 thick and start at 0.12, so their tops
    // lie at 0.22, 1.32 and 2.42 for three shelves; TyreRack and PaintShelf repeat that sum as
    // 0.22 + 1.1 * row.
    Shape rack = Block({0.12f, 1.1f * shelves + 0.1f, 0.7f}).Move({width / 2, 0, 0}).Mirror();
    rack.Add(Block({width, 0.1f, 0.7f}).Move({0, 0.12f, 0}).Row(shelves, {0, 1.1f, 0}));
    return rack.Paint(surface).Move({0, 0, -0.4f});
}

Shape Spanner(float length) {
    // The jaw rises from y = 0 and the handle hangs below it, so spanners of different lengths
    // placed at one height have their jaws in line.
    const Outline jaw = {{-0.05f, 0},    {0.05f, 0},      {0.14f, 0.12f}, {0.1f, 0.27f},
                         {0.05f, 0.14f}, {-0.05f, 0.14f}, {-0.1f, 0.27f}, {-0.14f, 0.12f}};
    return Panel(jaw).Add(Panel(RectangleOutline({0, -length / 2}, {0.1f, length}))).Paint(Chrome);
}

}  // namespace

Shape ToolChest(Color color) {
    Shape chest = Block({1.7f, 1.5f, 0.9f}, 0.07f).Paint({color, 0.7f}).Move({0, 0.15f, -0.5f});
    chest.Add(Block({1.78f, 0.1f, 0.98f}).Paint(Plastic), {0, 1.62f, -0.5f});
    chest.Add(Block({0.2f, 0.16f, 0.7f}).Paint(Plastic).Move({0.6f, 0, -0.5f}).Mirror());
    // The chest's front is at z = -0.95, so the drawer lies 0.01 before it and its handle 0.02
    // before the drawer. Four rows 0.32 apart leave gaps of 0.06 between drawers 0.26 high.
    Shape drawer = Plate({0, 0.42f}, {1.45f, 0.26f}, -0.96f, {palette::Deeper(color, 0.45f)});
    drawer.Add(Plate({0, 0.46f}, {0.8f, 0.06f}, -0.98f, Chrome));
    return chest.Add(drawer.Row(4, {0, 0.32f, 0}));
}

Shape Workbench() {
    // The top ends at 1.1 + 0.16 = 1.26, the height at which the red box and the cup are placed
    // below.
    Shape bench = Block({3.2f, 0.16f, 1.1f}, 0.04f).Paint(kWood).Move({0, 1.1f, -0.6f});
    bench.Add(Block({0.9f, 1.1f, 0.9f}).Paint({palette::Blue, 0.5f}).Move({1.05f, 0, -0.55f}).Mirror());
    bench.Add(Plate({1.05f, 0.3f}, {0.5f, 0.06f}, -1.02f, Chrome).Row(3, {0, 0.3f, 0}).Mirror());
    bench.Add(Box({3.0f, 1.2f, 0.08f}).Paint({palette::Navy}), {0, 2.1f, -0.05f});
    for (int i = 0; i < 6; ++i) bench.Add(Spanner(0.35f + 0.07f * i), {-1.15f + 0.46f * i, 2.32f, -0.11f});
    bench.Add(Block({0.8f, 0.34f, 0.4f}, 0.05f).Paint({palette::Red, 0.7f}), {-0.9f, 1.26f, -0.6f});

    // Radius and height pairs, from the foot up to the rim. The last point returns to the axis at
    // 0.6, below the rim's 0.66, which closes the cup with a shallow hollow.
    const std::vector<Vec2> cup = {{0.16f, 0},   {0.16f, 0.08f}, {0.04f, 0.12f}, {0.04f, 0.26f},
                                   {0.2f, 0.4f}, {0.24f, 0.66f}, {0, 0.6f}};
    return bench.Add(Lathe(cup, 8).Paint({palette::Gold, 1, 0.3f}), {1.0f, 1.26f, -0.6f});
}

Shape TyreRack() {
    constexpr int kWheelLevels[] = {6, 9, 12, 18, 16, 22};
    Shape rack = Rack(2.2f, 3, kFrame);
    for (int i = 0; i < Count(kWheelLevels); ++i) {
        const int level = kWheelLevels[i];
        const int row = i / 2;
        // Two wheels go on each board, and adding the wheel's own radius rests it there whatever
        // its level. Wheel 3 has level 18 and stands on row 1 at x = 0.5, y = 1.32 plus its
        // radius. Six wheels fill the three shelves.
        const Vec3 at{i % 2 == 0 ? -0.5f : 0.5f, 0.22f + 1.1f * row + WheelRadius(level), -0.45f};
        rack.Add(Shape(*WheelMesh(level)), at, {0, 90, 0});
    }
    return rack;
}

Shape PaintShelf() {
    Shape shelf = Rack(2.2f, 3, {palette::Steel, 0.4f});
    for (int i = 0; i < 9; ++i) {
        const Color color = palette::BodyPaints[i];
        Shape can = Lathe({{0.24f, 0}, {0.24f, 0.46f}}, 8).Paint({color, 0.8f, 0.2f});
        can.Add(Lathe({{0.25f, 0.46f}, {0.25f, 0.56f}, {0, 0.56f}}, 8).Paint(Chrome));
        // Three cans to a board: can 5 goes to row 1, x = 0.66.
        const int row = i / 3;
        shelf.Add(can, {0.66f * (i % 3 - 1), 0.22f + 1.1f * row, -0.45f});
    }
    return shelf;
}

Shape Barrel(Color color) {
    Shape barrel =
        Lathe({{0.45f, 0}, {0.45f, 0.45f}, {0.45f, 0.8f}, {0.45f, 1.25f}, {0, 1.25f}}, 10).Paint({color, 0.7f});
    // The wall's extra points at 0.45 and 0.8 cut it into three bands. Faces are chosen by their
    // centre, so just the middle band turns cream.
    barrel.PaintWhere({palette::Cream, 0.7f}, [](Vec3 center, Vec3) { return center.y > 0.45f && center.y < 0.8f; });
    return barrel.Move({0, 0, -0.6f});
}

Shape TyreStack(int count) {
    // Each tyre lies 0.35 above the one below and 0.02 to the side, so the pile leans a little.
    return Torus(0.36f, 0.2f, 10, 6).Paint(Rubber).Move({0, 0.17f, -0.7f}).Row(count, {0.02f, 0.35f, 0});
}

Shape NeonSign() {
    Shape sign = Extrude(CircleOutline({}, Vec2(0.78f), 16), 0.12f).Paint(Lit(palette::Ink));
    // The torus is made lying flat, and the quarter turn about x stands it up as the sign's rim.
    sign.Add(Torus(0.76f, 0.06f, 16, 4).Paint(Lit(palette::Pink)), {0, 0, -0.08f}, {90, 0, 0});
    const Outline bolt = {{0.24f, 0.56f},   {-0.34f, -0.08f}, {-0.03f, -0.08f},
                          {-0.22f, -0.56f}, {0.34f, 0.12f},   {0.04f, 0.12f}};
    sign.Add(Panel(bolt).Paint(Lit(palette::Gold)), {0, 0, -0.1f});

    Shape wing;
    for (int feather = 0; feather < 3; ++feather) {
        const float y = 0.3f - 0.3f * feather;
        // Tips at 2.5, 2.05 and 1.6 make the wing taper downwards. Feathers start at 0.95, clear
        // of the rim, and Mirror makes the other wing.
        const float tip = 2.5f - 0.45f * feather;
        wing.Add(Panel({{0.95f, y - 0.08f}, {tip - 0.16f, y - 0.08f}, {tip, y + 0.08f}, {0.95f, y + 0.08f}}));
    }
    return sign.Add(wing.Paint(Lit(palette::Cyan)).Mirror(), {0, 0, -0.06f});
}

Shape Bunting(float length) {
    constexpr Color kColors[] = {palette::Red, palette::Cream, palette::Gold, palette::Green, palette::Blue};
    constexpr float kPennant = 0.5f;
    constexpr float kSwag = 4;
    // The string is highest at x = 2 and 6 and sags by 0.35 at 0 and 4, likewise for negative x. A
    // string 12 long therefore ends at its high points.
    const auto hang = [&](float x) { return Vec2(x, -0.35f * std::abs(std::cos(kPi * x / kSwag))); };
    Shape bunting;
    // Neighbours share a point on the string, so there are no gaps. A length that isn't a multiple
    // of 0.5 loses its remainder.
    for (int i = 0; i < static_cast<int>(length / kPennant); ++i) {
        const float x = kPennant * i - length / 2;
        const Outline pennant = {hang(x), hang(x + kPennant), hang(x + kPennant / 2) - Vec2(0, 0.45f)};
        bunting.Add(Panel(pennant).Paint({.color = kColors[i % Count(kColors)], .glow = 0.6f}));
    }
    return bunting.Move({0, 0, -0.3f});
}

}  // namespace content::workshop_props
