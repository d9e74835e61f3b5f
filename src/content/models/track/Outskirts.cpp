/*
 * Puts together the large scenery of the race tracks from turned rock profiles and the city's own
 * buildings, plants and landmark. The helpers return shapes that can still be added to, and the
 * public functions finish them into meshes. Those functions keep each mesh in a static slot for
 * its city and kind: the first call fills the slot and later ones return the same mesh.
 */
#include "content/models/track/Outskirts.h"

#include "content/models/kit/Solids.h"
#include "content/models/track/Countryside.h"
#include "content/models/world/Furniture.h"
#include "content/models/world/Masonry.h"

namespace content {
namespace {

constexpr auto Hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };

/// A profile of (radius, height) points turned into uneven rock, with `colors` taken in turn from the bottom band up.
Shape Crag(const std::vector<Vec2>& profile, const std::vector<Surface>& colors, int sides = 7) {
    // Noise from 0 to 1 scales the radius by 0.8 to 1.2. Height is left alone, so terraces and
    // tops stay level, and points in the same place move together, so no cracks open between
    // bands.
    return masonry::Banded(profile, sides, colors).Warp([](Vec3 p) {
        const float swell = 0.8f + 0.4f * PerlinNoise(p.x / 9 + p.y / 23 + 40, p.z / 9 + 40);
        return Vec3(p.x * swell, p.y, p.z * swell);
    });
}

/// Its flat top is at y = 0.
Shape Rock(int city, float radius) {
    const Surface cliff{CountrysideOf(city).cliff};
    const Surface land{CountrysideOf(city).land};
    // Five points make four bands, so there is one colour fewer than points. The last band, from
    // the rim to the middle, is the flat top.
    return Crag({{radius * 1.6f, -kFootingDepth}, {radius * 1.3f, -7}, {radius * 1.15f, -1.5f}, {radius, 0}, {0, 0}},
                {cliff, cliff, land, land}, 9);
}

Shape Model(const std::vector<MeshPtr>& models, int index) {
    // Wraps round, so a city with few models repeats them: index 5 of 4 models gives model 1. The
    // list must not be empty.
    return Shape(*At(models, index % Count(models)));
}

/// Two wooded terraces, with one of the city's buildings on the upper one.
Shape Hill(int city, int variant, float height, const Surface& rock, const Surface& grass) {
    const CityModels& models = ModelsOfCity(city);
    const float terrace = height * 0.45f;
    // The two level steps are the terraces: from 36 in to 25 at `terrace`, and from 17 in to the
    // middle at the top.
    Shape hill = Crag({{54, -kFootingDepth},
                       {44, -1},
                       {41, terrace * 0.6f},
                       {36, terrace},
                       {25, terrace},
                       {22, height * 0.82f},
                       {17, height},
                       {0, height}},
                      {rock, rock, grass, grass, rock, grass, grass});
    for (int i = 0; i < 4; ++i) {
        // Yaws of 190, 242, 294 and 346 keep the plants on the -x side, the one that faces the
        // road. Radius 28 lies on the lower terrace.
        const float yaw = 190 + 52 * static_cast<float>(i);
        hill.Add(Model(models.plants, i % 2), Euler(0, yaw, 0) * kForward * 28.0f + kUp * terrace, {0, yaw, 0}, 1.7f);
    }
    return hill.Add(Model(models.buildings, 1 + 4 * variant), kUp * height, {}, 1.15f);
}

Shape Mesa(float height) {
    const Surface sand{Hex(0xe9a25e)}, rust{Hex(0xd9673c)}, pale{Hex(0xf7c48c)};
    // The radius grows from 22 back to 24 near the top, which gives the mesa an overhanging rim.
    return Crag({{54, -kFootingDepth},
                 {42, 0},
                 {26, height * 0.3f},
                 {24, height * 0.58f},
                 {23, height * 0.68f},
                 {22, height * 0.9f},
                 {24, height * 0.93f},
                 {22, height},
                 {0, height}},
                {rust, sand, rust, pale, rust, rust, sand, sand});
}

Shape Peak(float height) {
    const Surface rock{Hex(0x93a5d2)}, snow{kWhite};
    // Moves the two rings between foot and summit by up to a fifth of the height either way, about
    // 12 for a peak of 62. The foot and the tip are left out, so the peak keeps its base and its
    // full height.
    const auto raggedSnowLine = [height](Vec3 p) {
        const bool isOnFlank = p.y > 0 && p.y < height;
        return p + kUp * (isOnFlank ? (PerlinNoise(p.x / 3 + 70, p.z / 3 + 70) - 0.5f) * height * 0.4f : 0);
    };
    return Crag({{58, -kFootingDepth}, {46, 0}, {37, height * 0.2f}, {21, height * 0.55f}, {0, height}},
                {rock, snow, rock, snow}, 11)
        .Warp(raggedSnowLine);
}

Shape Skyscrapers(int city, int variant) {
    // The tallest of its buildings.
    std::vector<MeshPtr> towers = ModelsOfCity(city).buildings;
    // Sorts a copy, since hills and islands pick from the city's own list by position. Being
    // stable, it keeps equal heights in the order of that list. Variant 0 then takes towers 0 and
    // 2, and variant 1 takes 1 and 3.
    std::ranges::stable_sort(towers, std::greater(), [](const MeshPtr& mesh) { return Shape(*mesh).Max().y; });
    return Rock(city, 36)
        .Add(Model(towers, variant), {6, 0, 15}, {}, 1.8f)
        .Add(Model(towers, variant + 2), {-6, 0, -16}, {}, 1.5f);
}

Shape BuildHeights(int city, int variant) {
    // The second mesa divides by this factor, so the variants swap which one is taller: 52 beside
    // 80, then about 70 beside 59.
    const float height = variant == 0 ? 1 : 1.35f;
    const std::string& id = CityAt(city).id;
    if (id == "Desert") return Mesa(52 * height).Add(Mesa(80 / height).Scale({0.32f, 1, 0.32f}), {-16, 0, 34});
    if (id == "Alpine") return Peak(62 * height).Add(Peak(75), {-10, 0, -24}, {0, 50, 0}, 0.6f);
    if (id == "Neon") return Skyscrapers(city, variant);
    return Hill(city, variant, 34 * height, {CountrysideOf(city).cliff}, {CountrysideOf(city).land});
}

Shape WoodedIsland(int city) {
    const CityModels& models = ModelsOfCity(city);
    Shape island = Rock(city, 22).Add(Model(models.buildings, 0), {4, 0, 0});
    for (int i = 0; i < 5; ++i) {
        const float yaw = 160 + 55 * static_cast<float>(i);
        island.Add(Model(models.plants, i), Euler(0, yaw, 0) * kForward * 15.0f, {0, yaw, 0}, 1.3f);
    }
    return island;
}

Shape Plaza(int city) {
    // The ground starts at x = 0 and lies at -0.3, level with the land along the road.
    Shape plaza = BoxBetween({0, -kFootingDepth, -80}, {90, -0.3f, 80}).Paint(CountrysideOf(city).land);
    plaza.Add(Shape(*furniture::Grandstand()), {2, 0, 0});
    for (const float z : {-48, 48}) plaza.Add(Model(ModelsOfCity(city).groves, 0), {2, 0, z});
    return plaza.Add(Shape(*ModelsOfCity(city).landmark), {55, 0, 0});
}

}  // namespace

MeshPtr Island(int city, bool hasLandmark) {
    static MeshPtr built[kCityCount][2];
    MeshPtr& mesh = At(built, city)[hasLandmark];
    if (!mesh && hasLandmark)
        mesh = Rock(city, 36).Move({0, -0.2f, 0}).Add(Shape(*ModelsOfCity(city).landmark)).Finish();
    if (!mesh) mesh = WoodedIsland(city).Finish();
    return mesh;
}

MeshPtr Heights(int city, int variant) {
    static MeshPtr built[kCityCount][kHeightsVariants];
    MeshPtr& mesh = At(At(built, city), variant);
    if (!mesh) mesh = BuildHeights(city, variant).Finish();
    return mesh;
}

MeshPtr LeftGrandstand() {
    static const MeshPtr mesh = Shape(*furniture::Grandstand()).Scale({1, 1, -1}).Finish();
    return mesh;
}

MeshPtr Terminus(int city) {
    static MeshPtr built[kCityCount];
    MeshPtr& mesh = At(built, city);
    if (!mesh) mesh = Plaza(city).Finish();
    return mesh;
}

}  // namespace content
