/*
 * Paints a sky from its style into a single mesh, from the dome at the back to the near skyline,
 * since later figures cover earlier ones. One random stream, seeded by the style, runs through the
 * painters in turn. The same style therefore gives the same sky, and a change in the number of
 * stars also changes the clouds and skylines. Places and sizes are in degrees until `SkyMesh`
 * makes directions of them.
 */
#include "engine/render/Sky.h"

#include "engine/math/Random.h"
#include "engine/render/SkyMesh.h"

namespace engine {
namespace {

/// The rings of the dome, closest where the gradient changes fastest.
constexpr float kDomeElevations[] = {-90, -30, 0, 3, 6, 9, 12, 18, 24, 30, 37, 60, 90};
constexpr int kDomeYawStep = 15;
// The halo's radius in sun radii: a sun of 2.2 degrees has a halo of 9.9.
constexpr float kHaloSize = 4.5f;
constexpr int kPuffSides = 8;

void PaintDome(SkyMesh& mesh) {
    std::vector<SkyMesh::Point> lower;
    for (const float elevation : kDomeElevations) {
        std::vector<SkyMesh::Point> ring;
        // Includes 360, so that the last point meets the first and closes the ring: 25 points at
        // steps of 15. At strength 0 the white doesn't show, only the gradient.
        for (int yaw = 0; yaw <= 360; yaw += kDomeYawStep) ring.push_back({Vec2(yaw, elevation), kWhite, 0});
        if (!lower.empty()) mesh.AddBand(lower, ring);
        lower = std::move(ring);
    }
}

void PaintStars(SkyMesh& mesh, int count, RandomStream& random) {
    for (int i = 0; i < count; ++i) {
        const Vec2 place{random.Range(0.0f, 360.0f), random.Range(7.0f, 55.0f)};
        const float strength = random.Range(0.4f, 1.0f);
        // Fainter stars are smaller too, from 0.068 to 0.17 degrees from centre to tip.
        const float size = 0.17f * strength;
        mesh.AddFan({{place + Vec2(size, 0), kWhite, strength},
                     {place + Vec2(0, size), kWhite, strength},
                     {place - Vec2(size, 0), kWhite, strength},
                     {place - Vec2(0, size), kWhite, strength}});
    }
}

void PaintSun(SkyMesh& mesh, const SkyStyle& style) {
    if (style.sunRadius <= 0) return;
    const Vec2 place{style.sunYaw, style.sunElevation};
    // The halo fades to nothing at its rim and goes first, so that the solid disc covers its
    // middle.
    mesh.AddDisc({place, style.sunColor, 0.6f}, style.sunRadius * kHaloSize, 0, 20);
    mesh.AddDisc({place, style.sunColor, 1}, style.sunRadius, 1, 28);
}

/// A row of half discs on a flat, shaded base, the largest in the middle.
void PaintCloud(SkyMesh& mesh, const SkyStyle& style, Vec2 base, float size, RandomStream& random) {
    // Low clouds are fainter: a base at 6 degrees gives 0.6 + 0.4 * 0.3 = 0.72.
    const float strength = Lerp(0.6f, 1.0f, base.y / 20);
    const int puffs = random.Range(3, 6);
    float yaw = base.x;
    for (int puff = 0; puff < puffs; ++puff) {
        // Samples half a sine wave at the middle of each puff's share: three puffs get 0.5, 1 and
        // 0.5.
        const float bulge = std::sin(kPi * (static_cast<float>(puff) + 0.5f) / static_cast<float>(puffs));
        const float radius = size * bulge * random.Range(0.75f, 1.1f);
        // Half of the step comes before the puff and half after, so that neighbours overlap: two
        // of radius 2 stand 2.4 apart, not 4.
        yaw += radius * 0.6f;
        std::vector<SkyMesh::Point> outline;
        for (int side = 0; side <= kPuffSides; ++side) {
            const float turn = kPi * static_cast<float>(side) / kPuffSides;
            const Vec2 offset = Vec2(std::cos(turn), std::sin(turn)) * radius;
            const Color color = Lerp(style.cloudShade, style.cloudColor, offset.y / size * 1.2f);
            outline.push_back({Vec2(yaw, base.y) + offset, color, strength});
        }
        mesh.AddFan(outline);
        yaw += radius * 0.6f;
    }
}

void PaintClouds(SkyMesh& mesh, const SkyStyle& style, RandomStream& random) {
    // Without clouds the loop doesn't run, so the division by their number is never reached.
    for (int i = 0; i < style.clouds; ++i) {
        // Evenly round the sky and by turns low, middle and high, so that every view has a few.
        const float yaw = (static_cast<float>(i) + random.Range(0.0f, 0.6f)) * 360 / static_cast<float>(style.clouds);
        // For `i` = 1 and a random 0.5 this is 0.5, which puts the cloud at 16.5 degrees with a
        // size of 2.25. Higher clouds are larger.
        const float height = (static_cast<float>(i % 3) + random.Value()) / 3;
        PaintCloud(mesh, style, {yaw, Lerp(6.0f, 27.0f, height)}, Lerp(1.6f, 2.9f, height), random);
    }
}

}  // namespace

MaterialPtr MakeSky(const SkyStyle& style) {
    RandomStream random(style.seed);
    SkyMesh mesh;
    PaintDome(mesh);
    PaintStars(mesh, style.stars, random);
    PaintSun(mesh, style);
    PaintClouds(mesh, style, random);
    // Tower windows are kept to the near row, but far peaks keep their snow.
    const Color farAccent = style.farSkyline == Skyline::Peaks ? style.skylineAccent : kClear;
    // A quarter taller than the near row, so that it can show above it: 8.75 degrees for a height
    // of 7.
    PaintSkyline(mesh, {style.farSkyline, style.skylineHeight * 1.25f, style.skylineColor, farAccent, 0.55f}, random);
    PaintSkyline(mesh, {style.nearSkyline, style.skylineHeight, style.skylineColor, style.skylineAccent, 1}, random);
    return Material::CreateSky(std::make_shared<const Sky>(Sky{style, mesh.Finish()}));
}

}  // namespace engine
