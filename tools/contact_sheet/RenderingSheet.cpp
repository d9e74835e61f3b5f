// What the renderer can do, on plain shapes: lighting, material properties, effects and skylines.

#include "ContactSheet.h"
#include "content/Palette.h"
#include "content/models/kit/Solids.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/render/TrailRenderer.h"

namespace sheets {
namespace {

namespace palette = content::palette;

// Gives the shape a child of the stage and a material made from `look`, then returns the renderer.
// Callers that need a shader value with no field in `MaterialSettings` reach it through
// `SharedMaterial()` on the result.
Ref<MeshRenderer> Place(ContactSheet& sheet, const content::Shape& shape, Vec3 position, MaterialSettings look = {}) {
    return sheet.Stage().AddChild("Shape", position).Add<MeshRenderer>(shape.Finish(), Material::Create(look));
}

// The slab's top is at y = 0, so shapes can be placed by their height above the ground. It also
// aims the camera, so a caller that wants another view has to call `Look` after this, as
// `ShootSky` does. A shot empties the stage, so the ground is laid again before the next one.
void AddGround(ContactSheet& sheet) {
    Place(sheet, content::BoxBetween({-500, -1, -500}, {500, 0, 500}), {}, {.color = palette::Slate});
    sheet.Look({0, 3, -6}, {0, 0.8f, 0}, 40);
}

void ShootLighting(ContactSheet& sheet) {
    AddGround(sheet);
    // The centre is raised by the sphere's 0.8, which makes it touch the ground at y = 0.
    Place(sheet, content::Sphere(0.8f, 20, 12).Paint({palette::Red, 1}), {-1.9f, 0.8f, 0});
    Place(sheet, content::Sphere(0.8f, 20, 12).Paint(palette::Green), {0, 0.8f, 0});
    Place(sheet, content::Block(Vec3(1.3f), 0.15f).Turn(Vec3{0, 40, 0}).Paint({palette::Cream, 1}), {1.9f, 0, 0});
    sheet.Shoot("Gloss and matt");
}

void ShootMaps(ContactSheet& sheet) {
    // A flat square, two units wide, as two triangles that share the diagonal from corner 0 to
    // corner 2. u grows with x and v with z, so v = 1 is the edge farthest from the camera that
    // `AddGround` sets at z = -6.
    const auto tile = content::Shape(Mesh{{{.position = {-1, 0, -1}, .uv = {0, 0}},
                                           {.position = {-1, 0, 1}, .uv = {0, 1}},
                                           {.position = {1, 0, 1}, .uv = {1, 1}},
                                           {.position = {1, 0, -1}, .uv = {1, 0}}},
                                          {0, 1, 2, 0, 2, 3}});
    AddGround(sheet);
    // Both tiles lie at y = 0, in the very plane of the ground's top, and both are marked as
    // decals.
    Place(sheet, tile, {-1.2f, 0, 0},
          {.texture = Sprite::Load("icons/arrow_up"), .blend = BlendMode::Alpha, .decal = 1});
    // The vector holds the map's scale in x and y and its offset in z and w. An offset of -0.4
    // makes the point with v = 0.4 read the picture at 0, so the arrow moves 0.4 of the tile, or
    // 0.8 units, away from the camera.
    Place(sheet, tile, {1.2f, 0, 0},
          {.color = palette::Blue, .emissionMap = Sprite::Load("icons/arrow_up"), .decal = 1})
        ->SharedMaterial()
        ->SetVector("_EmissionMap_ST", {1, 1, 0, -0.4f});
    sheet.Shoot("Decals: base map, scrolled emission");
}

void ShootFades(ContactSheet& sheet) {
    // One shape serves all four placements; what differs is set on the material that `Place`
    // returns. The blocks are 1.2 wide and 1.6 apart, which leaves gaps of 0.4.
    const content::Shape block = content::Block(Vec3(1.2f), 0.1f).Paint(palette::Orange);
    AddGround(sheet);
    Place(sheet, block, {-1.9f, 0, 0})->SharedMaterial()->SetFloat("_Alpha", 0.4f);
    Place(sheet, block, {-0.3f, 0, 0})->SharedMaterial()->SetFloat("_Shape2ColorWeight", 0.7f);
    // The plain block stays under the blurred one, at the same position, so the picture shows the
    // blur over the object that it belongs to. The displacement runs along x.
    Place(sheet, block, {1.3f, 0, 0});
    const MaterialPtr blur = Place(sheet, block, {1.3f, 0, 0}, {.shading = Shading::Blur})->SharedMaterial();
    blur->SetFloat("_DisplacementSize", 1);
    blur->SetVector("_DisplacementDirection", {0.8f, 0, 0, 0});
    sheet.Shoot("Alpha, flash, blur");
}

// Nothing here calls `Run` for the particles alone: the comet's loop below passes the time for all
// three effects. So the emitters have to be on the stage before the loop starts, and a change to
// its length also changes how far the sparks and confetti have come.
void ShootEffects(ContactSheet& sheet) {
    AddGround(sheet);
    sheet.Stage()
        .AddChild("Sparks", {-1.4f, 0, 0})
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("particles/soft"),
                                              .blend = BlendMode::Additive,
                                              .playOnEnable = true,
                                              .rate = 90,
                                              .shape = {.angle = 25},
                                              .speed = {4, 6},
                                              .size = 0.14f,
                                              .color = palette::Gold,
                                              .gravity = 9,
                                              .facing = ParticleFacing::Velocity,
                                              .stretch = 0.08f});
    sheet.Stage()
        .AddChild("Confetti", {1.4f, 1.5f, 0})
        .Add<ParticleSystem>(ParticleSettings{.playOnEnable = true,
                                              .bursts = {{60}},
                                              .shape = {EmitterShape::Sphere},
                                              .speed = {0.5f, 2.5f},
                                              .size = 0.12f,
                                              .rotation = {0, 360},
                                              .color = Gradient::OneOf({palette::Red, palette::Green, palette::Blue}),
                                              .drag = 2,
                                              .tumble = 2});
    SceneObject& comet = sheet.Stage().AddChild("Comet");
    // The trail is added before the comet moves, so it can record the whole path. Its 0.7 seconds
    // outlast the flight, so the oldest part is still there at the shot.
    comet.Add<TrailRenderer>(
        TrailSettings{.time = 0.7f, .color = {kWhite, palette::Violet}, .minVertexDistance = 0.1f});
    // About 40 steps of 1/60 second, or 0.67 seconds in all. A step is 0.1 along x, plus the rise
    // or fall of the wave, which is about the least distance that the trail asks for between two
    // vertices.
    for (float x = -2; x < 2; x += 0.1f) {
        comet.SetPosition({x, 0.5f + 0.3f * std::sin(x * 3), -1.5f});
        sheet.Run(1.0f / 60);
    }
    sheet.Shoot("Particles and a trail");
}

// Assigns the render settings as a whole, so fields not named here go back to their defaults and
// nothing is left from the sky before. The fog takes the colour of the horizon, which lets the far
// ground fade into the sky without an edge.
void ShootSky(ContactSheet& sheet, const std::string& caption, const SkyStyle& style) {
    RenderSettings::Current() = {.fog = true, .fogColor = style.horizon, .skybox = MakeSky(style)};
    AddGround(sheet);
    // One row of blocks on either side. They are 10 wide and centred 30 from the middle, so a gap
    // of 50 stays open for the skyline.
    for (const float side : {-30, 30})
        Place(sheet, content::Block({10, 22, 10}).Row(6, {0, 0, 45}).Paint(palette::Cream), {side, 0, 60});
    // Replaces the view from `AddGround`. It rises 18 over a distance of 100, about 10 degrees
    // upward, to bring more of the sky into the cell.
    sheet.Look({0, 4, 0}, {0, 22, 100});
    sheet.Shoot(caption);
}

// A style names just the fields that differ from the defaults of `SkyStyle`; the empty one shows
// those defaults themselves.
void ShootSkies(ContactSheet& sheet) {
    ShootSky(sheet, "Towers and hills", {});
    ShootSky(sheet, "Mesas",
             {.middle = Color::Hex(0xffd9a8),
              .horizon = Color::Hex(0xffe9c4),
              .clouds = 9,
              .farSkyline = Skyline::Mesas,
              .nearSkyline = Skyline::Mesas,
              .skylineColor = Color::Hex(0xe08a5a)});
    ShootSky(
        sheet, "Peaks",
        {.farSkyline = Skyline::Peaks, .nearSkyline = Skyline::Peaks, .skylineHeight = 11, .skylineAccent = kWhite});
    ShootSky(sheet, "Night",
             {.zenith = palette::Ink,
              .middle = Color::Hex(0x3a2a7a),
              .horizon = Color::Hex(0x8a3fa0),
              .clouds = 0,
              .stars = 300,
              .farSkyline = Skyline::Towers,
              .skylineHeight = 10,
              .skylineColor = palette::Navy,
              .skylineAccent = palette::Gold,
              .lighting = {.sun = {0.6f, 0.65f, 0.95f}, .shade = {0.3f, 0.25f, 0.5f}}});
}

const SheetEntry kEntry("rendering", [](ContactSheet& sheet) {
    sheet.SetGrid(4, 480, 380);
    // The first four functions take one shot each and `ShootSkies` takes four, so the eight
    // pictures fill two rows of four. The skies come last because `ShootSky` replaces the render
    // settings.
    for (const auto shoot : {ShootLighting, ShootMaps, ShootFades, ShootEffects, ShootSkies}) shoot(sheet);
});

}  // namespace
}  // namespace sheets
