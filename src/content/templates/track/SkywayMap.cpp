#include <array>
#include <glm/common.hpp>

#include "content/models/kit/Solids.h"
#include "content/models/track/Countryside.h"
#include "content/models/track/Outskirts.h"
#include "content/models/track/RoadSurface.h"
#include "content/models/track/Roadside.h"
#include "content/models/world/Furniture.h"
#include "content/models/world/Weather.h"
#include "content/templates/track/TrackResources.h"
#include "engine/config/Configs.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "race/scenery/EnvironmentRoadView.h"
#include "race/track/TrackView.h"

// A figure of eight in the neon city, made in one piece. The low straight runs along z and the high one along x, and
// they cross at the origin.
namespace content {
namespace {

constexpr int kCity = 4;
constexpr float kRadius = 140;
constexpr float kOverpassHeight = 20;
constexpr float kBank = 11;
constexpr float kStraight = 2 * kRadius;
constexpr float kArc = 1.5f * kPi * kRadius;
constexpr float kLap = 2 * (kStraight + kArc);
/// How far along the low straight the line is.
constexpr float kStartLine = 70;
constexpr float kFloorHeight = -9;

/// `distance` counts from the beginning of the low straight.
SplinePoint PointAt(float distance) {
    distance = Repeat(distance, kLap);
    const bool isSecondHalf = distance >= kLap / 2;
    const float along = std::fmod(distance, kLap / 2);
    const float turned = InverseLerp(kStraight, kLap / 2, along);

    // The first half runs up +z and turns right; the second is its mirror image across x = -z.
    const Quat heading = Euler(0, 270 * turned, 0);
    const Vec3 onArc = Vec3(kRadius, 0, kRadius) - heading * kRight * kRadius;
    const float lean = kBank * glm::smoothstep(0.0f, 0.2f, std::min(turned, 1 - turned));
    const float climbed = glm::smoothstep(0.0f, 1.0f, turned);
    SplinePoint point{turned > 0 ? onArc : kForward * (along - kRadius), heading * Euler(0, 0, -lean) * kUp};
    point.position.y = kOverpassHeight * (isSecondHalf ? 1 - climbed : climbed);
    if (isSecondHalf)
        for (Vec3* v : {&point.position, &point.normal}) *v = {-v->z, v->y, -v->x};
    return point;
}

/// Points about a stretch apart, the last included.
std::vector<SplinePoint> PointsBetween(float from, float to) {
    const int spans = RoundToInt((to - from) / kRoadStretch);
    std::vector<SplinePoint> points;
    for (int i = 0; i <= spans; ++i)
        points.push_back(PointAt(std::lerp(from, to, static_cast<float>(i) / static_cast<float>(spans))));
    return points;
}

/// A part of the lap that is drawn as one.
struct Reach {
    float from;
    float to;
    Roadside left;
    Roadside right;
    std::optional<Roadside> overhead;
};

std::vector<Reach> Reaches() {
    using enum Roadside;
    std::vector<Reach> reaches;
    for (const float half : {0.0f, kLap / 2}) {
        const bool isHigh = half > 0;
        const Roadside straightSide = isHigh ? Viaduct : Shore;
        reaches.push_back(
            {half, half + kStraight, straightSide, straightSide, isHigh ? std::optional(Hoops) : std::nullopt});
        for (const float quarter : {0, 1, 2, 3}) {
            const float from = half + kStraight + kArc * quarter / 4;
            reaches.push_back({from, from + kArc / 4, isHigh ? Shore : Land, isHigh ? Land : Shore});
        }
    }
    return reaches;
}

SplinePath PathBetween(float from, float to) {
    // The short first and last spans give the path its true heading at both ends.
    std::vector<SplinePoint> points = PointsBetween(from + 0.5f, to - 0.5f);
    points.insert(points.begin(), PointAt(from));
    points.push_back(PointAt(to));
    return SplinePath(points);
}

void AddReach(SceneObject& map, const Reach& reach) {
    const SplinePath path = PathBetween(reach.from, reach.to);
    // Laid end to end, the colliders would leave a hairline crack on the outside of a bend for a ray to slip through.
    const SplinePath overlapping = PathBetween(reach.from, reach.to + 0.5f);

    SceneObject& road = map.AddChild("Road");
    road.layer = race::kRoadLayer;
    road.Add<MeshCollider>(BuildAlongSpline(overlapping, {RoadCollision(path.Length())}));
    const Ref<race::EnvironmentRoadView> view = road.Add<race::EnvironmentRoadView>();
    view->_config = Configs::Load<race::EnvironmentsConfig>("EnvironmentsConfig");
    view->_meshRenderer = road.Add<MeshRenderer>(BuildAlongSpline(path, {RoadSurface(path.Length(), false)}));

    std::vector<SplineMeshChannel> sides;
    const auto addSide = [&](Roadside kind, float mirror) {
        for (SplineMeshChannel channel : RoadsideChannels(kind, kCity)) {
            channel.count = RoundToInt(path.Length() / kRoadStretch);
            channel.scale.x = mirror;
            sides.push_back(std::move(channel));
        }
    };
    addSide(reach.left, -1);
    addSide(reach.right, 1);
    if (reach.overhead) addSide(*reach.overhead, 1);
    map.AddChild("Roadside").Add<MeshRenderer>(BuildAlongSpline(path, sides));
}

void AddModel(SceneObject& map, std::string name, MeshPtr mesh, Vec3 position, Quat rotation = {}) {
    SceneObject& object = map.AddChild(std::move(name), position);
    object.SetLocalRotation(rotation);
    object.Add<MeshRenderer>(std::move(mesh));
}

/// Blocks line the outside of both arcs, and the landmark stands inside each.
void AddCity(SceneObject& map) {
    constexpr int kBlocksPerArc = 12;
    constexpr float kSetBack = 19;
    const std::vector<MeshPtr>& rows = ModelsOfCity(kCity).rows;
    for (const float half : {0.0f, kLap / 2}) {
        const Vec3 centre = Vec3(kRadius, 0, kRadius) * (half > 0 ? -1.0f : 1.0f);
        AddModel(map, "Beacon", Island(kCity, /*hasLandmark=*/true), centre + kUp * 6.0f);
        for (int i = 0; i < kBlocksPerArc; ++i) {
            const Vec3 onRoad =
                PointAt(half + kStraight + kArc * (static_cast<float>(i) + 0.5f) / kBlocksPerArc).position;
            const Vec3 outwards = Normalized(ProjectOnPlane(onRoad - centre, kUp));
            AddModel(map, "Block", At(rows, i % Count(rows)), onRoad + outwards * kSetBack,
                     LookRotation(outwards) * Euler(0, -90, 0));
        }
    }
    for (const float side : {-1, 1})
        AddModel(map, "Island", Island(kCity, /*hasLandmark=*/false), Vec3(-85, 0, 85) * side);
}

void AddStands(SceneObject& map) {
    for (const float along : {-22, 20}) {
        const Vec3 onRoad = PointAt(kStartLine + along).position;
        // Past the line, the crowds face the camera that looks back at the finish.
        std::array stands{furniture::Grandstand(), LeftGrandstand()};
        if (along > 0) std::swap(stands[0], stands[1]);
        AddModel(map, "Stand", stands[0], onRoad + kRight * 14.0f);
        AddModel(map, "Stand", stands[1], onRoad - kRight * 14.0f, Euler(0, 180, 0));
    }
}

MeshPtr Piers() {
    const Shape pier =
        BoxBetween({-2, kFloorHeight, -7}, {2, kOverpassHeight - 2.4f, 7}).Paint(CountrysideOf(kCity).cliff);
    Shape piers;
    for (const float x : {24, 70, 116}) piers.Add(pier, {x, 0, 0});
    return piers.Mirror().Finish();
}

Ref<SceneObject> BuildSkyway(SceneObject& map) {
    std::vector<SplinePoint> lap = PointsBetween(kStartLine, kStartLine + kLap);
    lap.pop_back();
    map.Add<Spline>(lap, /*isClosed=*/true);

    for (const Reach& reach : Reaches()) AddReach(map, reach);
    AddCity(map);
    AddStands(map);
    AddModel(map, "Piers", Piers(), {});
    AddModel(map, "Water", Patch(RectangleOutline({}, Vec2(2000))).Paint(CountrysideOf(kCity).floor).Finish(),
             kUp * kFloorHeight);
    Resources<Template<>>::Load("StartAreaOnLoop").Instantiate(lap.front().position, {}, map);
    AddCityDrift(map, kCity, {800, 60, 800});
    ApplyCityAtmosphere(kCity);
    return map;
}

}  // namespace

void DefineSkywayMap() {
    Resources<Template<>>::Define({"Maps/Skyway", BuildSkyway});
}

}  // namespace content
