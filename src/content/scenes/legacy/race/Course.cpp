/*
 * Lays out the course from one function, PositionAt, which turns a distance into a point by adding
 * up the sidesteps and climbs of kShifts. SampleAt adds a heading to that point and Place puts
 * objects there, so the road, the scenery, the water and the race's spline follow the same line.
 * Build sweeps meshes and colliders along one path per entry of kReaches, then adds the city and
 * the water, and last the spline. A change to kShifts moves them together, but the distances in
 * kReaches and AddCity have to be matched to it by hand.
 */
#include "content/scenes/legacy/race/Course.h"

#include "content/models/kit/Solids.h"
#include "content/models/track/Countryside.h"
#include "content/models/track/Outskirts.h"
#include "content/models/track/RoadSurface.h"
#include "content/models/track/Roadside.h"
#include "content/models/world/City.h"
#include "content/models/world/Furniture.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"

namespace content::course {
namespace {

constexpr float kRoadFrom = -40;
constexpr float kRoadTo = 1700;
// Also how finely a hill is sampled. The 9 unit drop from 500 to 530 gets points at heights 9,
// 6.67, 2.33 and 0.
constexpr float kPointSpacing = 10;
// The ground collider, the causeway's kerb and its wall all end here, so they meet without a gap.
constexpr float kPavedHalfWidth = 9.2f;
constexpr float kWaterHeight = -9;

/// A smooth sidestep or climb.
struct Shift {
    // Must be less than `to`, or glm::smoothstep is undefined. Past `to` the full move stays in
    // force, so later shifts add to earlier ones.
    float from;
    float to;
    Vec3 by;
};

/// The third is steep enough to launch a car at full speed.
constexpr Shift kShifts[] = {{130, 400, {55, 0, 0}},
                             {400, 500, {0, 9, 0}},
                             {500, 530, {0, -9, 0}},
                             {620, 920, {-85, 0, 0}},
                             {1180, 1450, {50, 0, 0}}};

/// A part of the road that is drawn as one.
struct Reach {
    float from;
    float to;
    /// None on the causeway.
    std::optional<Roadside> side;
    // Used only together with a `side`, since Surroundings returns early without one.
    std::optional<Roadside> overhead;
};

// Each reach starts where the one before it ends. A gap would leave a hole in the collider as well
// as in the picture.
constexpr Reach kReaches[] = {{kRoadFrom, 120, Roadside::Land},
                              {120, 400, Roadside::Avenue},
                              {400, 600, Roadside::Land},
                              {600, 880, Roadside::Avenue},
                              {880, kCausewayFrom, Roadside::Shore, Roadside::Hoops},
                              {kCausewayFrom, kCausewayTo},
                              {kCausewayTo, 1220, Roadside::Shore},
                              {1220, 1480, Roadside::Avenue},
                              {1480, 1560, Roadside::Land, Roadside::Bunting},
                              {1560, kRoadTo, Roadside::Land}};

Vec3 PositionAt(float distance) {
    Vec3 position = -kForward * distance;
    // At 265, halfway through the first shift, the road is 27.5 aside. On the causeway 55 - 85
    // leaves it at x = -30, and its height is back at 0.
    for (const Shift& shift : kShifts) position += shift.by * glm::smoothstep(shift.from, shift.to, distance);
    return position;
}

/// The short first and last spans give a path its true heading at both ends.
std::vector<SplinePoint> PointsBetween(float from, float to) {
    constexpr float kEndSpan = 0.5f;
    std::vector<SplinePoint> points{{PositionAt(from)}, {PositionAt(from + kEndSpan)}};
    // From -40 to 120 this adds -30 to 110, between the end points -40, -39.5, 119.5 and 120. The
    // bound keeps a regular point out of the short last span.
    for (float distance = from + kPointSpacing; distance < to - kEndSpan; distance += kPointSpacing)
        points.push_back({PositionAt(distance)});
    points.insert(points.end(), {{PositionAt(to - kEndSpan)}, {PositionAt(to)}});
    return points;
}

MeshPtr Swept(const SplinePath& path, std::vector<SplineMeshChannel> channels) {
    // Every channel gets the same count, so the pieces of different meshes start and end together.
    // A path shorter than half of kRoadStretch would round to 0.
    for (SplineMeshChannel& channel : channels) channel.count = RoundToInt(path.Length() / kRoadStretch);
    return BuildAlongSpline(path, channels);
}

/// A flat, striped kerb, and a wall down to the water.
SplineMeshChannel CausewayEdges(int city) {
    const Paving& paving = CityAt(city).paving;
    // Column 0 is the wall, between the first two points of the profile. Column 1 is the kerb, 0.9
    // wide, whose four rows alternate between the two colours.
    const auto surfaceAt = [&paving](int row, int column) {
        if (column == 0) return Surface{paving.footing};
        return Surface{.color = row % 2 == 0 ? paving.kerb : paving.kerbStripe, .glow = paving.glow};
    };
    const std::vector<Vec2> profile{{kPavedHalfWidth, kWaterHeight}, {kPavedHalfWidth, 0}, {8.3f, 0}};
    return {.meshes = {Stretch(profile, 4, surfaceAt).Mirror().Finish()}};
}

std::vector<SplineMeshChannel> Surroundings(const Reach& reach, int city) {
    if (!reach.side) return {CausewayEdges(city)};
    std::vector<SplineMeshChannel> channels;
    for (const float mirror : {-1, 1}) {
        // Taken by value, because each side sets its own x scale.
        for (SplineMeshChannel channel : RoadsideChannels(*reach.side, city)) {
            channel.scale.x = mirror;
            channels.push_back(std::move(channel));
        }
    }
    // Added once and not mirrored, as it spans both sides.
    if (reach.overhead) std::ranges::copy(RoadsideChannels(*reach.overhead, city), std::back_inserter(channels));
    return channels;
}

void AddReach(SceneObject& parent, const Reach& reach, int city) {
    // Both collider shapes are the same for every reach and city, so they are built on the first
    // call and shared. Only the sweep along the path differs.
    static const MeshPtr ground = Stretch({{kPavedHalfWidth, 0}, {-kPavedHalfWidth, 0}}, 8).Finish();
    static const MeshPtr walls = Stretch({{kRoadHalfWidth, 8}, {kRoadHalfWidth, -1}}, 2).Mirror().Finish();
    const SplinePath path(PointsBetween(reach.from, reach.to));

    SceneObject& road = parent.AddChild("Road");
    road.layer = kRoadLayer;
    road.Add<MeshCollider>(Swept(path, {{.meshes = {ground}}}));
    road.Add<MeshRenderer>(Swept(path, {RoadSurface(path.Length(), /*isHilly=*/true)}),
                           Material::Create({.name = "Asphalt", .color = CityAt(city).paving.road}));

    SceneObject& roadside = parent.AddChild("Roadside");
    roadside.Add<MeshRenderer>(Swept(path, Surroundings(reach, city)));
    // The causeway gets no walls, so a car can leave the road there.
    if (reach.side) roadside.Add<MeshCollider>(Swept(path, {{.meshes = {walls}}}));
}

/// Stands a model that is made for the right of a road on either side of it.
void AddBeside(SceneObject& parent, MeshPtr mesh, float distance, float side) {
    SceneObject& object = Place(parent, "Scenery", distance, {side, 0});
    // Place tilts an object with the slope. Flattening the heading keeps buildings upright on the
    // hills, and reversing it on the left turns the same face to the road.
    const Vec3 along = ProjectOnPlane(SampleAt(distance).forward, kUp);
    object.SetLocalRotation(LookRotation(side > 0 ? along : -along));
    object.Add<MeshRenderer>(std::move(mesh));
}

// Deals the blocks out in turn, left before right: with three of them the order is 0 and 1, then 2
// and 0. `blocks` must not be empty, since its count is the divisor. The last pair is centred
// before `to` but may reach up to half a block past it.
void AddBlocks(SceneObject& parent, const std::vector<MeshPtr>& blocks, float from, float to) {
    constexpr float kSetBack = 19;
    int next = 0;
    for (float distance = from + kBlockLength / 2; distance < to; distance += kBlockLength)
        for (const float side : {-kSetBack, kSetBack})
            AddBeside(parent, At(blocks, next++ % Count(blocks)), distance, side);
}

void AddCity(SceneObject& parent, int city) {
    constexpr float kStandSetBack = 14;
    const CityModels& models = ModelsOfCity(city);
    AddBlocks(parent, models.rows, 120, 400);
    AddBlocks(parent, models.groves, 420, 600);
    AddBlocks(parent, models.rows, 600, 860);
    AddBlocks(parent, models.rows, 1240, 1540);
    // The islands fill the stretch without blocks, at 1160 on the left and 1100 on the right.
    AddBeside(parent, Island(city, /*hasLandmark=*/true), kCausewayTo + 20, -62);
    AddBeside(parent, Island(city, /*hasLandmark=*/false), kCausewayTo - 40, 58);

    for (const float line : {kStartLine, kFinishLine}) {
        // Puts stands at 44 and 88 round the start, and at 1578 and 1622 round the finish.
        for (const float along : {-22, 22}) {
            AddBeside(parent, furniture::Grandstand(), line + along, kStandSetBack);
            AddBeside(parent, LeftGrandstand(), line + along, -kStandSetBack);
        }
    }
    SceneObject& terminus = Place(parent, "Terminus", kRoadTo);
    terminus.Rotate({0, -90, 0});
    terminus.Add<MeshRenderer>(Terminus(city));
}

void AddWater(SceneObject& parent, int city) {
    // No shift is under way between 920 and 1180, so the road is straight and level at 1050 and
    // the water takes no tilt from it.
    SceneObject& water = Place(parent, "Water", (kCausewayFrom + kCausewayTo) / 2, {0, kWaterHeight});
    water.layer = kWaterLayer;
    water.Add<MeshRenderer>(Patch(RectangleOutline({}, {1600, 3200})).Paint(CountrysideOf(city).floor).Finish());
    // Much smaller than the drawn surface: 60 to either side, and from 870 to 1230 along the road.
    water.Add<BoxCollider>(Vec3{120, 0.1f, 2 * (kCausewayTo - kCausewayFrom)});
    // Lets motors sink through the water, while queries with kGround still find it.
    Physics::IgnoreLayerPair(kWaterLayer, kMotorLayer);
}

}  // namespace

SplineSample SampleAt(float distance) {
    // Takes the slope over two units centred on the distance. PositionAt has no limits, so this
    // also works beyond both ends of the road.
    const Quat facing = LookRotation(PositionAt(distance + 1) - PositionAt(distance - 1));
    return {PositionAt(distance), facing * kForward, facing * kUp, facing * kRight};
}

SceneObject& Place(SceneObject& parent, std::string name, float distance, Vec2 offset) {
    const SplineSample sample = SampleAt(distance);
    // The offset is in the road's own frame, so on a slope its second part points away from the
    // surface and not straight up.
    SceneObject& object = parent.AddChild(std::move(name), sample.Offset({offset, 0}));
    object.SetLocalRotation(sample.Rotation());
    return object;
}

Ref<Spline> Build(SceneObject& map, int city) {
    SceneObject& root = map.AddChild("Course");
    for (const Reach& reach : kReaches) AddReach(root, reach, city);
    AddCity(root, city);
    AddWater(root, city);

    // Runs from 0 to 1610, which is less than the drawn road. Reversed, the first point is the one
    // beyond the finish line.
    std::vector<SplinePoint> points = PointsBetween(0, kFinishLine + kPointSpacing);
    std::ranges::reverse(points);
    return root.Add<Spline>(std::move(points));
}

}  // namespace content::course
