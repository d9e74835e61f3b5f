/*
 * Draws contact sheets of the cars, their wheels, flames and cosmetics, and the workshop. Most
 * sheets go through `ShootCar`, which builds a road and a car on the current stage, dresses it,
 * aims the camera and shoots. `Shoot` then replaces the stage, so each picture is built from
 * nothing. The constants at the end pair a sheet's name with the function that draws it.
 */
#include "ContactSheet.h"
#include "content/Palette.h"
#include "content/models/cars/CarBuilder.h"
#include "content/models/cars/CarMeshes.h"
#include "content/models/cars/Silhouette.h"
#include "content/models/kit/Solids.h"
#include "content/models/workshop/Workshop.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace sheets {
namespace {

using namespace content;

constexpr Vec3 kFrontQuarter{-7.5f, 4, 8.5f};
constexpr Vec3 kRearQuarter{-5.5f, 4.4f, -9.8f};

/// The sun stands behind the camera, as it does on the road.
void ShootCar(ContactSheet& sheet, const CarLook& look, Vec3 from, const std::string& caption) {
    // Set for each shot, since the view may change: a camera at z 8.5 gets a sun at z 0.4, one at
    // z -9.8 gets -0.4.
    RenderSettings::Current().lighting = Lighting{.towardsSun = {-0.48f, 0.78f, from.z > 0 ? 0.4f : -0.4f}};
    sheet.Stage().AddChild("Road").Add<MeshRenderer>(
        Patch(RectangleOutline({}, {60, 60})).Paint(Color::Hex(0x596080)).Finish());
    Dress(BuildCar(sheet.Stage().AddChild("Car")), look);
    // With an engine level the aim moves 0.6 towards the rear, which leaves more of the picture
    // for what is behind the car.
    sheet.Look(from, {0, 0.6f, look.engine > 0 ? -0.6f : 0}, 18);
    // Lets 18 frames pass, as the shot itself steps the engine by zero seconds.
    ContactSheet::Run(0.3f);
    sheet.Shoot(caption);
}

void DrawBodies(ContactSheet& sheet, Vec3 from) {
    sheet.SetGrid(kTrimsPerSilhouette, 380, 280);
    for (int level = 1; level <= kCarLevels; ++level) {
        // One body and four wheels, as on a whole car.
        const int triangles = BodyMesh(level)->TriangleCount() + 4 * WheelMesh(level)->TriangleCount();
        ShootCar(sheet, {.body = level, .wheels = level}, from, fmt::format("{}: {} triangles", level, triangles));
    }
}

void DrawWheels(ContactSheet& sheet) {
    // Sets no lighting of its own, so the wheels are lit by whatever is current.
    sheet.SetGrid(kTrimsPerSilhouette, 200, 200);
    for (int level = 1; level <= kCarLevels; ++level) {
        sheet.Stage().AddChild("Wheel").Add<MeshRenderer>(WheelMesh(level));
        sheet.Look({4, 1, -1.8f}, {}, 16);
        sheet.Shoot(std::to_string(level));
    }
}

void DrawFlames(ContactSheet& sheet) {
    sheet.SetGrid(kTrimsPerSilhouette, 380, 280);
    for (int level = 1; level <= kCarLevels; ++level)
        ShootCar(sheet, {.body = level, .wheels = level, .engine = level}, kRearQuarter, std::to_string(level));
}

/// Each sticker on every silhouette, with the paints and underglows in turn.
void DrawCosmetics(ContactSheet& sheet) {
    sheet.SetGrid(kTrimsPerSilhouette, 380, 280);
    // Starts at 1, so sticker 0 gets no row.
    for (int sticker = 1; sticker < kStickerCount; ++sticker)
        for (int column = 0; column < kTrimsPerSilhouette; ++column) {
            // `column` picks a block of consecutive levels and the remainder picks one within it.
            // With 4 trims, say, sticker 3 in column 2 gives 8 + 1 + 1 = 10.
            const int level = column * kTrimsPerSilhouette + (sticker + column) % kTrimsPerSilhouette + 1;
            // Moves on by one with each column and each sticker, and wraps round at the end of the
            // paints.
            const int paint = (sticker + column) % Count(palette::GaragePaints);
            ShootCar(sheet, {.body = level, .wheels = level, .paint = paint, .sticker = sticker, .underglow = column},
                     column % 2 == 0 ? kFrontQuarter : kRearQuarter,
                     fmt::format("sticker {} on body {}", sticker, level));
        }
}

void DrawWorkshop(ContactSheet& sheet) {
    sheet.SetGrid(3, 540, 720);
    RenderSettings::Current().lighting = kWorkshopLighting;
    // Built once for three pictures: the first two use `ShootAndKeep`, and only the last lets the
    // stage go.
    const Workshop workshop = BuildWorkshop(sheet.Stage());
    const CarModel car = BuildCar(sheet.Stage());
    Dress(car, {.body = 0, .wheels = 0});
    car.bodies[0]->Child(0).SetActive(true);

    sheet.Look({6.6f, 3.5f, -7.2f}, {0, 1.2f, 0}, 50);
    sheet.ShootAndKeep("from the corner");
    sheet.Look({3, 3.6f, -7.5f}, {0, 1.2f, 1}, 65);
    sheet.ShootAndKeep("towards the exit");
    // Moved only now because the stage is shared; any earlier and it would show in the first two
    // pictures as well.
    workshop.entryDoor->SetLocalPosition({0, 0, 0.0316f});
    sheet.Look({3, 4, -36}, {1, 3, 0}, 55);
    sheet.Shoot("from the road");
}

const SheetEntry kFront("cars_front", [](ContactSheet& sheet) { DrawBodies(sheet, kFrontQuarter); });
const SheetEntry kRear("cars_rear", [](ContactSheet& sheet) { DrawBodies(sheet, kRearQuarter); });
const SheetEntry kWheels("cars_wheels", DrawWheels);
const SheetEntry kFlames("cars_flames", DrawFlames);
const SheetEntry kCosmetics("cars_cosmetics", DrawCosmetics);
const SheetEntry kWorkshop("cars_workshop", DrawWorkshop);

}  // namespace
}  // namespace sheets
