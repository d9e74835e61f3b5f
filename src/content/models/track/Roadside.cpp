/*
 * Builds what stands along and over a track, for each kind of roadside and city. Build chooses the
 * shapes for a kind and wraps them in channels: ground is swept along the path, while lamps,
 * trees, signs and hoops are set out at intervals. Ground profiles cover only the side of positive
 * x, whereas bridges, hoops and bunting span the road. The shared distances below make kerb,
 * verge, land and walls meet. RoadsideChannels keeps each result for later calls.
 */
#include "content/models/track/Roadside.h"

#include <map>

#include "content/Palette.h"
#include "content/models/track/Countryside.h"
#include "content/models/track/RoadSurface.h"
#include "content/models/world/Furniture.h"

namespace content {
namespace {

using Mode = SplineMeshChannel::Mode;

// Distances from the middle of the road.
constexpr float kKerbInside = 7.7f;
constexpr float kKerbOutside = 8.9f;
constexpr float kBarrier = 9.5f;
constexpr float kPavementEdge = 13;
constexpr float kLevelGround = 17;
constexpr float kLandEdge = 64;
constexpr float kCliffFoot = 84;

constexpr float kPavementHeight = 0.2f;
constexpr float kGroundHeight = -0.3f;
constexpr float kDepth = -45;

Shape Pavement(int city) {
    const Paving& paving = CityAt(city).paving;
    // Four cuts alternate two colours in stripes 5 long, and the even number carries the pattern
    // on into the next copy. The inner edge at 7.7 overlaps the asphalt, which reaches 8.3.
    Shape side = Stretch({{kKerbOutside, kPavementHeight}, {kKerbInside, 0.03f}}, 4, [&](int cut, int) {
        return Surface{.color = cut % 2 ? paving.kerb : paving.kerbStripe, .glow = paving.glow};
    });
    // The inner edge is tucked under the kerb: at 8.7 it is 0.15 high, where the kerb is about
    // 0.17, so no gap shows between them.
    side.Add(Stretch({{kPavementEdge, kPavementHeight}, {kKerbOutside - 0.2f, kPavementHeight - 0.05f}}, 2,
                     [&](int cut, int) { return Surface{paving.verge.Shaded(cut ? 1 : 0.95f)}; }));
    return side.Add(Shape(*ModelsOfCity(city).barrier).Row(2, {0, 0, kBarrierLength}).Move({kBarrier, 0.1f, 0}));
}

Shape Land(int city) {
    const Countryside& country = CountrysideOf(city);
    // Runs from right to left so that the sheet faces up. Edge 0, the first pair of points, is the
    // cliff.
    const std::vector<Vec2> profile = {{kCliffFoot, kDepth},
                                       {kLandEdge, kGroundHeight},
                                       {kLevelGround, kGroundHeight},
                                       {kPavementEdge, kPavementHeight}};
    Shape land = Stretch(profile, 2, [&](int cut, int edge) {
        return Surface{(edge == 0 ? country.cliff : country.land).Shaded(cut ? 1 : 0.975f)};
    });

    // Each stretch is closed at both ends, since any may be the last before a shore.
    Outline end = profile;
    end.push_back({kPavementEdge, kDepth});
    // Slightly below the surface, so that the caps do not show through the land where two
    // stretches meet.
    for (Vec2& corner : end) corner.y -= 0.05f;
    const Shape cap = Panel(end).Paint(country.cliff);
    // A panel faces -z, which suits the start of the stretch; the copy is flipped to face the
    // other way at its end.
    return land.Add(cap).Add(Shape(cap).Flip().Move({0, 0, kRoadStretch})).Add(Pavement(city));
}

Shape Shore(int city) {
    const Color wall = CountrysideOf(city).cliff;
    return Stretch({{kPavementEdge + 5, kDepth}, {kPavementEdge, kPavementHeight}}, 2,
                   [&](int cut, int) { return Surface{wall.Shaded(cut ? 1 : 0.92f)}; })
        .Add(Pavement(city));
}

Shape Viaduct(int city) {
    const Countryside& country = CountrysideOf(city);
    const Surface stripe{.color = country.accent, .glow = CityAt(city).paving.glow};
    // This profile runs outwards from the middle, against the usual direction, so that the sheet
    // faces down and shows the underside. Edge 2 is the upright rim, from -0.6 to 0.2.
    return Stretch({{0, -2.4f}, {kPavementEdge - 2, -2.4f}, {kPavementEdge, -0.6f}, {kPavementEdge, kPavementHeight}},
                   2, [&](int, int edge) { return edge == 2 ? stripe : Surface{country.cliff}; })
        .Add(Pavement(city));
}

Shape Bridge(int city) {
    constexpr int kBays = 12;
    constexpr float kSpan = 180;
    constexpr float kRise = 30;
    const Countryside& country = CountrysideOf(city);
    const float glow = CityAt(city).paving.glow;
    // A parabola over the span that leans inwards as it rises. Bay 6 of 12 is the crown, at x =
    // 8.7, y = 29 and z = 90; bay 0 starts at y = -1, so that the foot is sunk below the road.
    const auto onArch = [](int bay) {
        const float along = static_cast<float>(bay) / kBays;
        const float height = kRise * 4 * along * (1 - along);
        return Vec3(kPavementEdge - 1.3f - height / 10, height - 1, along * kSpan);
    };

    Shape side;
    for (int bay = 0; bay < kBays; ++bay) {
        const Vec3 top = onArch(bay);
        side.Add(Rod(top, onArch(bay + 1), 1.1f).Paint({.color = country.steel, .glow = glow}));
        // Hangers go from road level up to each inner joint. At bay 0 the arch is still below the
        // road.
        if (bay > 0)
            side.Add(
                Rod({kPavementEdge - 1.3f, 0, top.z}, top, 0.2f, 3).Paint({.color = country.accent, .glow = glow}));
    }
    // Before the cross beams, which already reach from side to side and would otherwise be
    // doubled.
    side.Mirror();
    // Bays 3 to 9 only, where the arch is at least 21.5 above the road and leaves room beneath.
    for (int bay = 3; bay <= kBays - 3; ++bay)
        side.Add(Rod(onArch(bay), onArch(bay) * Vec3(-1, 1, 1), 0.6f).Paint({.color = country.steel, .glow = glow}));
    return side;
}

Shape Hoop(Color color, float glow) {
    constexpr float kFoot = kPavementEdge - 1.5f;
    const Outline half = {{kFoot, 0}, {kFoot + 1.6f, 9},     {kFoot - 3, 16.4f},   {0, 16.4f},
                          {0, 15.2f}, {kFoot - 3.6f, 15.2f}, {kFoot + 0.3f, 8.8f}, {kFoot - 1, 0}};
    // Drops the far side, the cut at the middle where the halves join, and the soles of the feet.
    // This has to come before the mirroring, because all of the left half has x below 0.01.
    const auto isUnseen = [](Vec3 centre, Vec3 normal) {
        return normal.z > 0.5f || centre.x < 0.01f || centre.y < 0.01f;
    };
    return Extrude(half, 1.2f).Remove(isUnseen).Mirror().Paint({.color = color, .glow = std::max(glow, 0.25f)});
}

Shape Bunting() {
    constexpr int kFlags = 11;
    constexpr float kReach = kPavementEdge - 1.5f;
    constexpr float kHeight = 13;
    constexpr Color kColors[] = {palette::Red, palette::Gold, palette::Blue, palette::White, palette::Green};
    // The line hangs in a parabola from 13 at the poles to 11.2 in the middle. The 11 flags need
    // 12 knots, 0 to 11.
    const auto onLine = [](int knot) {
        const float across = 2 * static_cast<float>(knot) / kFlags - 1;
        return Vec3(across * kReach, kHeight - 1.8f * (1 - across * across), 0);
    };

    Shape flags;
    for (int i = 0; i < kFlags; ++i) {
        const Vec3 tip = (onLine(i) + onLine(i + 1)) / 2.0f - kUp * 2.0f;
        flags.AddTriangle(onLine(i), onLine(i + 1), tip, {.color = At(kColors, i % Count(kColors)), .glow = 0.6f});
    }
    // Only the flags need a second side. The mirroring applies to the pole alone, inside the call,
    // and gives the one on the left.
    return flags.TwoSided().Add(Rod({kReach, 0, 0}, {kReach, kHeight + 0.5f, 0}, 0.25f).Paint(palette::Mist).Mirror());
}

MeshPtr Beside(const MeshPtr& mesh, float x, float y, float scale = 1) {
    // Scaled before it is moved, so x and y remain true distances whatever the scale.
    return Shape(*mesh).Scale(scale).Move({x, y, 0}).Finish();
}

SplineMeshChannel Swept(const Shape& shape) {
    return {.meshes = {shape.Finish()}, .bankedWidth = kPavementEdge + 0.5f};
}

SplineMeshChannel Lamps(int city) {
    // The empty entries hold places, so one place in three has a lamp, at positions 1, 4 and 7.
    return {.meshes = {nullptr, Beside(ModelsOfCity(city).lamp, kBarrier + 1.2f, 0), nullptr}, .mode = Mode::Repeat};
}

/// Two between each pair of lamps.
SplineMeshChannel Trees(int city) {
    const std::vector<MeshPtr>& plants = ModelsOfCity(city).plants;
    SplineMeshChannel trees{.mode = Mode::Stand};
    for (int i = 0; i < 6; ++i) {
        trees.meshes.push_back(
            Beside(At(plants, i % Count(plants)), kPavementEdge + 2.2f, kGroundHeight, i % 3 ? 1.2f : 1.45f));
        // A gap after every other tree gives nine places with 1, 4 and 7 empty, just where the
        // lamps stand. The two lists must keep step if either changes.
        if (i % 2 == 0) trees.meshes.push_back(nullptr);
    }
    return trees;
}

std::vector<SplineMeshChannel> Build(Roadside kind, int city) {
    const Countryside& country = CountrysideOf(city);
    const float glow = CityAt(city).paving.glow;
    switch (kind) {
        case Roadside::Land: return {Swept(Land(city))};
        case Roadside::Avenue: return {Swept(Land(city)), Lamps(city), Trees(city)};
        case Roadside::Shore: return {Swept(Shore(city)), Lamps(city)};
        case Roadside::Viaduct: return {Swept(Viaduct(city)), Lamps(city)};
        case Roadside::Signs:
            return {{{Shape(*furniture::CornerSign()).Scale({-1, 1, 1}).Move({kPavementEdge - 0.8f, 0, 0}).Finish()},
                     Mode::Repeat}};
        case Roadside::Bridge: return {{{Bridge(city).Finish()}}};
        case Roadside::Hoops:
            return {{{Hoop(country.steel, glow).Finish(), Hoop(country.accent, glow).Finish()}, Mode::Repeat}};
        case Roadside::Bunting: return {{{Bunting().Finish()}, Mode::Repeat}};
    }
    return {};
}

}  // namespace

const std::vector<SplineMeshChannel>& RoadsideChannels(Roadside kind, int city) {
    static std::map<std::pair<Roadside, int>, std::vector<SplineMeshChannel>> built;
    const auto found = built.find({kind, city});
    // Adding to a map does not move its other elements, so references handed out earlier stay
    // valid.
    return found != built.end() ? found->second : built[{kind, city}] = Build(kind, city);
}

}  // namespace content
