#include "content/models/track/Outskirts.h"

#include "content/models/kit/Solids.h"
#include "content/models/track/Countryside.h"
#include "content/models/world/Furniture.h"

namespace content {
namespace {

/// Its flat top is at y = 0.
Shape Rock(int city, float radius) {
    const Countryside& country = CountrysideOf(city);
    const auto roughen = [](Vec3 p) {
        const float swell = 0.9f + 0.35f * PerlinNoise(p.x / 9 + 40, p.z / 9 + 40);
        return Vec3(p.x * swell, p.y, p.z * swell);
    };
    return Lathe({{radius * 1.5f, -kFootingDepth}, {radius * 1.2f, -7}, {radius * 1.08f, -1.5f}, {radius, 0}, {0, 0}},
                 9)
        .Warp(roughen)
        .Paint(country.cliff)
        .PaintWhere({country.land}, [](Vec3 centre, Vec3) { return centre.y > -1.5f; });
}

Shape WoodedIsland(int city) {
    const CityModels& models = ModelsOfCity(city);
    Shape island = Rock(city, 22).Add(Shape(*At(models.buildings, 0)), {4, 0, 0});
    for (int i = 0; i < 5; ++i) {
        const float yaw = 160 + 55 * static_cast<float>(i);
        island.Add(Shape(*At(models.plants, i % Count(models.plants))), Euler(0, yaw, 0) * kForward * 15.0f,
                   {0, yaw, 0}, 1.3f);
    }
    return island;
}

Shape Plaza(int city) {
    Shape plaza = BoxBetween({0, -kFootingDepth, -64}, {90, -0.3f, 64}).Paint(CountrysideOf(city).land);
    for (const float z : {-36, 0, 36}) plaza.Add(Shape(*furniture::Grandstand()), {2, 0, z});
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

MeshPtr Terminus(int city) {
    static MeshPtr built[kCityCount];
    MeshPtr& mesh = At(built, city);
    if (!mesh) mesh = Plaza(city).Finish();
    return mesh;
}

}  // namespace content
