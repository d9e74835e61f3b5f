#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Skyline.h"

namespace engine {

struct SkyStyle {
    Color zenith = Color::Hex(0x2f86f0);
    /// About 10 degrees up.
    Color middle = Color::Hex(0x86c8ff);
    /// Where there is fog, the fog's colour takes its place.
    Color horizon = Color::Hex(0xe2f3ff);

    int clouds = 22;
    Color cloudColor = kWhite;
    Color cloudShade = Color::Hex(0xcfe4fb);
    int stars = 0;

    /// The sun or the moon, in degrees: its radius (0 for none), its height and its yaw. It doesn't light the scene.
    float sunRadius = 2.2f;
    float sunElevation = 17;
    float sunYaw = 12;
    Color sunColor = Color::Hex(0xfffbe0);

    /// Two rows, the far one paler; their height is in degrees.
    Skyline farSkyline = Skyline::Hills;
    Skyline nearSkyline = Skyline::Towers;
    float skylineHeight = 7;
    Color skylineColor = Color::Hex(0x7fa9dc);
    /// Windows on towers and snow on peaks; clear for none.
    Color skylineAccent = kClear;

    /// The light of a scene under this sky.
    Lighting lighting;
    int seed = 1;
};

/// A sky, ready to draw.
struct Sky {
    SkyStyle style;
    /// Dome, stars, sun, clouds and skyline on the unit sphere, back to front. A vertex's `tint` is how much of its own
    /// colour it shows; the rest is the gradient behind it.
    MeshPtr mesh;
};

/// A material for `RenderSettings::skybox`. Its "_Rotation" turns it.
MaterialPtr MakeSky(const SkyStyle& style = {});

}  // namespace engine
