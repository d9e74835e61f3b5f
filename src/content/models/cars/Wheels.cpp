/*
 * Models the wheel of each level and hands it out as a shared mesh. WheelMesh goes through Cached,
 * so Wheel runs once for a level; it joins tyre, back and rim, all with the axle along y, and
 * StoodUp then lays the axle along x. Level 0 has no tyre and gets a hub on a stand instead, which
 * also keeps it away from the `level - 1` lookups in Rim.
 */
#include "content/Palette.h"
#include "content/models/cars/CarMeshes.h"
#include "content/models/cars/CarSurfaces.h"
#include "content/models/cars/Silhouette.h"
#include "content/models/kit/MeshCache.h"
#include "content/models/kit/Solids.h"

// A wheel is modelled lying down, face up, and stood on its tread at the end.
namespace content {
namespace {

using namespace car_surface;

constexpr int kSides = 14;

/// Every five levels share a kind of spoke.
enum class Spokes { Steel, Straight, Forked, Turbine, Blade };

float Growth(int level) {
    return InverseLerp(1, kCarLevels, static_cast<float>(level));
}

/// One spoke on a rim of radius 1, pointing along y.
std::vector<Outline> SpokeOutlines(Spokes kind) {
    switch (kind) {
        case Spokes::Steel: return {{{0, 0.42f}, {0.17f, 0.62f}, {0, 0.8f}, {-0.17f, 0.62f}}};
        case Spokes::Straight: return {{{-0.17f, 0}, {0.17f, 0}, {0.12f, 1}, {-0.12f, 1}}};
        case Spokes::Forked: return {{{0, 0}, {0.3f, 0.95f}, {0.13f, 1}, {0, 0.5f}, {-0.13f, 1}, {-0.3f, 0.95f}}};
        case Spokes::Turbine: return {{{-0.14f, 0.1f}, {0.08f, 0.1f}, {0.55f, 0.84f}, {0.25f, 0.97f}}};
        case Spokes::Blade: break;
    }
    return {{{0, 0}, {0.2f, 0.5f}, {0, 1.04f}, {-0.2f, 0.5f}}};
}

Shape Disc(float radius, float height, const Surface& surface, int sides = kSides) {
    return Patch(CircleOutline({}, Vec2(radius), sides)).Paint(surface).Move({0, height, 0});
}

Shape Rim(int level, float radius, float face) {
    const auto kind = static_cast<Spokes>((level - 1) / kTrimsPerSilhouette);
    const Color color = At(palette::RimColors, level - 1);
    const Surface metal = Untinted(color, 1, 0.6f);
    const Surface lip = kind == Spokes::Blade     ? Untinted(palette::Lighter(color, 0.4f), 0, 1)
                        : kind == Spokes::Turbine ? metal
                                                  : Chrome;
    const float inner = radius - 0.04f;
    const float dish = face - 0.02f;
    const bool isSolid = kind == Spokes::Steel;

    Shape rim = Lathe({{radius, face}, {inner, dish}}, kSides).Paint(lip);
    rim.Add(Disc(inner, dish, isSolid ? metal : Hollow));
    Shape spoke;
    for (const Outline& outline : SpokeOutlines(kind)) spoke.Add(Patch(outline));
    // Scaling comes first because the warp measures against `inner`. Spokes rise from 0.012 above
    // the dish at the tip to 0.052 at the hub, under the cap's 0.075; the holes of a Steel rim
    // stay flat at 0.012.
    spoke.Scale({inner, 1, inner}).Warp([&](Vec3 p) {
        const float towardsHub = isSolid ? 0 : 1 - glm::length(p) / inner;
        return p + kUp * (dish + 0.012f + 0.04f * towardsHub);
    });
    // The comparison relies on the order of Spokes: at trim 4, Steel to Forked get 7 and Turbine
    // and Blade 9.
    const int spokeCount = TrimOf(level) + (kind >= Spokes::Turbine ? 5 : 3);
    rim.Add(spoke.Paint(isSolid ? Hollow : metal).Radial(spokeCount));
    return rim.Add(Lathe({{inner * 0.3f, dish + 0.035f}, {0, dish + 0.075f}}, 6).Paint(Chrome));
}

// A turn by -90 about z takes +y to +x, so the face ends up looking towards +x.
Shape StoodUp(Shape wheel) {
    return wheel.Turn({0, 0, -90});
}

Shape BareHub() {
    Shape hub = Cylinder(0.24f, 0.07f, 12).Paint(Chrome).Add(Cylinder(0.09f, 0.16f, 6).Paint(Plastic));
    const float height = WheelRadius(0);
    const Shape stand = Cone(0.26f, height - 0.05f, 4, 0.07f).Paint(Untinted(palette::Gold, 0.5f));
    // The stand is added after the turn and so stays upright, its foot one WheelRadius below the
    // axle.
    return StoodUp(hub).Add(stand, {-0.12f, -height, 0});
}

Shape Wheel(int level) {
    if (level == 0) return BareHub();
    const float radius = WheelRadius(level);
    const float face = Lerp(0.21f, 0.28f, Growth(level));
    const float back = -0.2f;
    const float rimRadius = radius * Lerp(0.64f, 0.76f, Growth(level));

    // Neighbouring sides differ by 360 / 14, about 26 degrees, and the tread meets the shoulder at
    // about 64 on level 1, so a crease of 80 rounds both. Smoothed before the back and the rim
    // join, which keep their facets.
    Shape wheel = Lathe({{radius, back}, {radius, face - 0.07f}, {rimRadius, face}}, kSides).Smooth(80).Paint(Rubber);
    wheel.Add(Disc(radius, back, Hollow).Flip());
    return StoodUp(wheel.Add(Rim(level, rimRadius, face)));
}

}  // namespace

const MeshPtr& WheelMesh(int level) {
    return Cached<Wheel>(level);
}

float WheelRadius(int level) {
    return Lerp(0.4f, 0.46f, Growth(level));
}

}  // namespace content
