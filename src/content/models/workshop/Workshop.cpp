/*
 * Builds the room round the car and its two rising doors. Small functions each return a shape for
 * one part; Room merges floor, shell, ceiling and four walls into a single mesh, while the door
 * leaf stays a mesh of its own so that it can move. BuildWorkshop hangs these meshes on scene
 * objects under the parent and hands back the two door objects for the caller to animate. The
 * limits of room and doorway come from the header and are shared by walls, frame, floor and doors.
 */
#include "content/models/workshop/Workshop.h"

#include "content/Palette.h"
#include "content/models/kit/MeshCache.h"
#include "content/models/kit/Solids.h"
#include "content/models/kit/ZUp.h"
#include "content/models/workshop/WorkshopProps.h"
#include "engine/render/MeshRenderer.h"

// A wall is modelled in x and y, seen from -z, and then turned into place. The room has its light painted in, so that
// it looks the same under every sky.
namespace content {
namespace {

using namespace workshop_props;

constexpr float kDoorLeft = kWorkshopDoorway.min.x;
constexpr float kDoorRight = kDoorLeft + kWorkshopDoorway.size.x;
constexpr float kDoorHeight = kWorkshopDoorway.size.y;
/// The walls go this far under the floor, to meet whatever the workshop stands on.
constexpr float kFooting = -0.2f;
constexpr float kWallThickness = 0.5f;
/// High enough to hide a raised door.
constexpr float kFacadeHeight = 8.4f;
/// A door's local z is in units of this many metres.
constexpr float kDoorTravelScale = 127;

Shape Plate(float left, float right, float bottom, float top) {
    return Panel({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

/// A stretch of inner wall, from `bottom` up.
Shape InnerWall(float left, float right, float bottom = kFooting) {
    // Bands are listed from the floor up, and each starts where the last one ended, so their tops
    // must rise. A band that ends at or below `bottom` is skipped: over the doorway, where
    // `bottom` is 4, just the last one remains, from 4 to 6.5.
    const struct {
        float top;
        Color low, high;
    } bands[] = {
        {1.5f, Color::Hex(0x232c5c), Color::Hex(0x33427a)},
        {1.7f, palette::Orange, palette::Orange},
        {kDoorHeight, Color::Hex(0x5a70c4), Color::Hex(0x4a5cab)},
        {kWorkshopMax.y, Color::Hex(0x4a5cab), palette::Navy},
    };
    Shape wall;
    for (const auto& band : bands) {
        if (band.top <= bottom) continue;
        // White paint leaves the band's own two colours unchanged, since the gradient multiplies
        // what is painted.
        wall.Add(Plate(left, right, bottom, band.top).Paint(Lit(kWhite)).Gradient(band.low, band.high));
        bottom = band.top;
    }
    return wall;
}

Shape Pillar() {
    Shape pillar = Block({0.5f, kWorkshopMax.y, 0.4f}).Paint({palette::Slate});
    return pillar.Add(Box({0.12f, 2.2f, 0.1f}).Paint(Lit(palette::Cyan)), {0, 3.2f, -0.22f});
}

/// A black and yellow border round a doorway.
Shape DoorFrame() {
    constexpr float kBlock = 0.5f;
    Shape frame;
    const auto addBlock = [&](int index, Vec2 at) {
        const Color color = index % 2 == 0 ? palette::Gold : palette::Ink;
        frame.Add(Box({kBlock, kBlock, kWallThickness + 0.2f}).Paint({.color = color, .glow = 0.4f}),
                  {at, kWallThickness / 2});
    };
    // A doorway of 9.5 by 4 gives 8 blocks up each side and 21 across the top, two more than the
    // opening needs, to fill the corners. The top row's index carries on from `rows`, so the
    // colours keep alternating round the corner: side block 7 is ink and corner block 8 is gold.
    const int rows = static_cast<int>(kDoorHeight / kBlock);
    const int columns = static_cast<int>((kDoorRight - kDoorLeft) / kBlock) + 2;
    for (int i = 0; i < rows; ++i)
        for (const float x : {kDoorLeft - kBlock / 2, kDoorRight + kBlock / 2}) addBlock(i, {x, kBlock * (i + 0.5f)});
    for (int i = 0; i < columns; ++i) addBlock(rows + i, {kDoorLeft + kBlock * (i - 0.5f), kDoorHeight + kBlock / 2});
    return frame;
}

/// The wall ahead of the car, inside and out. Its mirror image is the one behind.
Shape DoorWall() {
    const float left = kWorkshopMin.x;
    const float right = kWorkshopMax.x;
    Shape wall = InnerWall(left, kDoorLeft).Add(InnerWall(kDoorRight, right));
    wall.Add(InnerWall(kDoorLeft, kDoorRight, kDoorHeight)).Add(DoorFrame());
    wall.Add(Bunting(12), {1.6f, 5.5f, 0}).Add(TyreRack(), {-3.7f, 0, 0});

    Shape facade = Plate(left, kDoorLeft, kFooting, kDoorHeight).Add(Plate(kDoorRight, right, kFooting, kDoorHeight));
    facade.Paint(Lit(Color::Hex(0x4a5cab)));
    facade.Add(Plate(left, right, kDoorHeight, kFacadeHeight).Paint(Lit(palette::Slate)));
    // Flip turns the plates to face the street. The sign joins after it and gets its own half turn
    // about y instead.
    facade.Flip().Add(NeonSign(), {(left + right) / 2, 6.4f, 0.1f}, {0, 180, 0}, 1.7f);
    facade.Add(BoxBetween({left, kFacadeHeight, -0.6f}, {right, kFacadeHeight + 0.4f, 0.3f}).Paint({palette::Orange}));
    // The facade stands 0.5 beyond the inner wall, which leaves a slot between them for the raised
    // door.
    return wall.Add(facade, {0, 0, kWallThickness}).Move({0, 0, kWorkshopMax.z});
}

/// The wall on the car's left. The garage's camera sees the end of it that is ahead.
Shape DisplayWall() {
    // Here x stands for the room's z, because Room gives this wall a quarter turn. Larger x is
    // further ahead, so the bench at 4.6 is near the exit.
    Shape wall = InnerWall(kWorkshopMin.z, kWorkshopMax.z).Add(Pillar().Row(2, {-6, 0, 0}), {-0.4f, 0, 0});
    wall.Add(NeonSign(), {4.6f, 3.7f, 0}, {}, 0.95f).Add(Bunting(16), {1.4f, 5.3f, 0});
    wall.Add(Workbench(), {4.6f, 0, 0}).Add(ToolChest(palette::Red), {7.3f, 0, 0}).Add(PaintShelf(), {1.6f, 0, 0});
    return wall.Add(Barrel(palette::Green), {-1.6f, 0, 0}).Add(TyreStack(3), {-2.8f, 0, 0});
}

Shape Floor() {
    constexpr int kColumns = 10;
    constexpr int kRows = 14;
    const Vec2 tile{(kWorkshopMax.x - kWorkshopMin.x) / kColumns, (kWorkshopMax.z - kWorkshopMin.z) / kRows};
    Shape floor;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 center = Vec2(kWorkshopMin.x, kWorkshopMin.z) + (Vec2(column, row) + 0.5f) * tile;
            const Color color = Color::Hex((row + column) % 2 == 0 ? 0x6476b8 : 0x5363a3);
            floor.Add(Patch(RectangleOutline(center, tile)).Paint(Lit(color)));
        }
    // A pool of light lies round the car.
    floor.Edit([](Vertex& corner) {
        // Brightness falls from 1.2 at the origin to 0.75 at 9 metres; a corner 4.5 away gets
        // 0.975. The turntable is added later and so keeps its plain colours.
        corner.color = corner.color.Shaded(Lerp(1.2f, 0.75f, glm::length(corner.position) / 9));
    });

    constexpr int kRound = 40;
    const auto ring = [](float outer, float inner, Color color) {
        return Lathe({{outer, 0}, {inner, 0}}, kRound).Paint(Lit(color));
    };
    Shape turntable = ring(3.15f, 3.0f, palette::Navy).Add(ring(3.0f, 2.88f, palette::Cyan));
    turntable.Add(ring(2.88f, 2.7f, palette::Navy)).Add(ring(2.7f, 0, Color::Hex(0x3d4a82)));
    // The tiles sink by 0.02 so that they don't flicker through the turntable, which stays at y =
    // 0.
    return floor.Move({0, -0.02f, 0}).Add(turntable);
}

Shape Room() {
    const Vec3 outside{0.05f, 0.05f, kWallThickness};
    Shape shell = BoxBetween(kWorkshopMin - outside, kWorkshopMax + outside).Paint({palette::Slate});
    // Leaves the roof and the two long sides. The ends must stay open for the doorways, and
    // DoorWall supplies them.
    shell.Remove([](Vec3, Vec3 normal) { return std::abs(normal.z) > 0.5f || normal.y < -0.5f; });
    // Keeps the top face alone; it is flipped below to look down into the room.
    Shape ceiling = BoxBetween(kWorkshopMin, kWorkshopMax).Remove([](Vec3, Vec3 normal) { return normal.y < 0.5f; });

    Shape room = Floor().Add(shell).Add(ceiling.Flip().Paint(Lit(palette::Navy)));
    room.Add(DoorWall()).Add(DoorWall().Scale({1, 1, -1}));
    room.Add(DisplayWall(), {kWorkshopMin.x, 0, 0}, {0, -90, 0});
    return room.Add(InnerWall(kWorkshopMin.z, kWorkshopMax.z), {kWorkshopMax.x, 0, 0}, {0, 90, 0});
}

Shape DoorLeaf() {
    constexpr int kSlats = 8;
    constexpr int kWindowSlat = 5;
    const float halfWidth = (kDoorRight - kDoorLeft) / 2;
    const float slatHeight = kDoorHeight / kSlats;
    Shape leaf;
    for (int i = 0; i < kSlats; ++i) {
        const Color color = i == 0 ? palette::Orange : palette::Mist;
        Shape slat = Plate(-halfWidth, halfWidth, slatHeight * i, slatHeight * (i + 1));
        leaf.Add(slat.Paint(Lit(color)).Gradient(Color::Hex(0x9fabd4), kWhite));
    }
    const Shape window =
        Plate(-4.25f, -3.25f, 0.08f, slatHeight - 0.08f).Row(6, {1.5f, 0, 0}).Paint(Lit(palette::Blue));
    leaf.Add(window, {0, slatHeight * kWindowSlat, -0.02f});
    // Radial adds a copy turned half round the y axis, which gives the door slats on both sides,
    // 0.1 apart. The leaf must still be centred on x = 0 at that point, or the two sides would not
    // line up.
    return leaf.Move({0, 0, -0.05f}).Radial(2).Move({kDoorLeft + halfWidth, 0, 0});
}

Ref<SceneObject> AddDoor(SceneObject& parent, const std::string& name, float side) {
    // The track's scale of 127 and the leaf's of 1/127 cancel, so the leaf keeps its size while
    // the door between them moves in units of 127 metres. A local z of 0.0316 thus lifts it about
    // 4.01, just over the doorway's height of 4.
    SceneObject& track = AddZUpFrame(parent, name + "Track", {0, 0, side * (kWorkshopMax.z + kWallThickness / 2)});
    track.SetLocalScale(kDoorTravelScale);
    SceneObject& door = track.AddChild(name);
    SceneObject& leaf = AddUprightFrame(door, "Leaf");
    leaf.SetLocalScale(1 / kDoorTravelScale);
    leaf.Add<MeshRenderer>(Cached<DoorLeaf>());
    return door;
}

}  // namespace

Workshop BuildWorkshop(SceneObject& parent) {
    parent.AddChild("Room").Add<MeshRenderer>(Cached<Room>());
    return {.entryDoor = AddDoor(parent, "EntryDoor", -1), .exitDoor = AddDoor(parent, "ExitDoor", 1)};
}

}  // namespace content
