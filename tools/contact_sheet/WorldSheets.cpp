// The cities, from the road and piece by piece, and what stands on a race track.

#include "ContactSheet.h"
#include "content/models/world/Street.h"
#include "content/models/world/TrackEffects.h"
#include "content/models/world/Weather.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace sheets {
namespace {

using namespace content;

void Put(ContactSheet& sheet, const MeshPtr& mesh, Vec3 position = {}) {
    sheet.Stage().AddChild("Model", position).Add<MeshRenderer>(mesh);
}

// Sets the city's atmosphere and lays blocks from z = 0 forward, one every `kBlockLength`. Road
// and barriers are the same mesh throughout, while the scenery runs through its stretches three
// times: block `kStreetStretches` has the scenery of block 0 again.
void LayStreet(ContactSheet& sheet, int city) {
    ApplyCityAtmosphere(city);
    const Street& street = StreetOfCity(city);
    for (int i = 0; i < 3 * kStreetStretches; ++i)
        for (const MeshPtr& mesh : {street.road, street.barriers, street.scenery[i % kStreetStretches]})
            Put(sheet, mesh, kForward * (i * kBlockLength));
}

// Looks slightly down, by 3 units over a distance of 30, from a point 5.5 above the road.
void LookAlongRoad(ContactSheet& sheet, float z) {
    sheet.Look({0, 5.5f, z}, {0, 2.5f, z + 30}, 68);
}

void DrawCities(ContactSheet& sheet) {
    sheet.SetGrid(kCityCount, 400, 600);
    // Cells are filled row by row, so the outer loop has to be the viewpoint: a column then shows
    // one city, first from before the start of the street and then from within it.
    for (const float z : {-25.0f, 125.0f})
        for (int city = 0; city < kCityCount; ++city) {
            LayStreet(sheet, city);
            AddCityDrift(sheet.Stage(), city, {60, 30, 120});
            LookAlongRoad(sheet, z);
            ContactSheet::Run(0.1f);
            sheet.Shoot(CityAt(city).name);
        }
}

void ShootAlone(ContactSheet& sheet, const std::string& name, const MeshPtr& mesh) {
    Put(sheet, mesh);
    sheet.Frame(35, 18);
    sheet.Shoot(fmt::format("{} ({})", name, mesh->TriangleCount()));
}

void DrawCityBlocks(ContactSheet& sheet) {
    sheet.SetGrid(6, 340, 280);
    for (int city = 0; city < kCityCount; ++city) {
        const CityModels& models = ModelsOfCity(city);
        // The camera keeps a fixed offset from `center`, unlike `Frame`, which fits the mesh to
        // the cell. Pieces therefore appear at one scale and their sizes can be compared. The
        // landmark is taller, so its centre is at 27 instead of 12 and the camera rises with it.
        const auto shoot = [&](const char* name, const MeshPtr& mesh, Vec3 center) {
            ApplyCityAtmosphere(city);
            Put(sheet, mesh);
            sheet.Look(center + Vec3(-62, 14, -48), center, 42);
            sheet.Shoot(fmt::format("{} ({})", name, mesh->TriangleCount()));
        };
        for (const MeshPtr& row : models.rows) shoot("Row", row, {10, 12, -2});
        for (const MeshPtr& grove : models.groves) shoot("Grove", grove, {10, 12, -2});
        shoot("Landmark", models.landmark, {0, 27, 0});
    }
}

// Ten shots in two rows of five: single pieces first, then scenes on a street, which is laid again
// for each because the shot before has emptied the stage.
void DrawFurniture(ContactSheet& sheet) {
    using namespace furniture;
    sheet.SetGrid(5, 380, 380);
    ShootAlone(sheet, "Cone", TrafficCone());
    ShootAlone(sheet, "Barrel", Barrel());
    ShootAlone(sheet, "Crate", Crate());
    ShootAlone(sheet, "Crown", Crown());
    ShootAlone(sheet, "Sign", CornerSign());

    LayStreet(sheet, 0);
    // The gantry and both lights go to the origin, so their meshes must hold their own places
    // relative to one another.
    Put(sheet, StartGantry());
    Put(sheet, StartLights(StartLight::Red));
    Put(sheet, StartLights(StartLight::Yellow));
    LookAlongRoad(sheet, -24);
    sheet.Shoot("Start");

    LayStreet(sheet, 1);
    Put(sheet, FinishGantry());
    AddFinishRibbon(sheet.Stage());
    LookAlongRoad(sheet, -24);
    sheet.Shoot("Finish");

    LayStreet(sheet, 0);
    Put(sheet, FinishGantry());
    // Both effects are started by hand, and then need the 0.8 seconds below to open out before the
    // shot.
    AddFireworks(sheet.Stage())->Play();
    AddRibbonBurst(sheet.Stage())->Play();
    ContactSheet::Run(0.8f);
    sheet.Look({0, 5, -28}, {0, 11, 0}, 68);
    sheet.Shoot("Fireworks");

    LayStreet(sheet, 0);
    // The pad's number sets its lane: 0 goes 5 units to the left, 1 to the middle and 2 to the
    // right.
    for (const Pad pad : {Pad::Speed, Pad::Slow, Pad::Side})
        AddPad(sheet.Stage().AddChild("Pad", kRight * (5.0f * (static_cast<int>(pad) - 1))), pad);
    sheet.Look({0, 8, -16}, {0, 0, 2});
    sheet.Shoot("Pads");

    LayStreet(sheet, 0);
    Put(sheet, Grandstand(), {10, 0, 120});
    sheet.Look({-2, 5, 90}, {12, 5, 115});
    sheet.Shoot(fmt::format("Grandstand ({})", Grandstand()->TriangleCount()));
}

// The name is the key in the list of sheets, so it must be unique in the whole tool: a second
// entry with the same name would replace the first.
const SheetEntry kCities("cities", DrawCities);
const SheetEntry kCityBlocks("city_blocks", DrawCityBlocks);
const SheetEntry kFurniture("furniture", DrawFurniture);

}  // namespace
}  // namespace sheets
