/*
 * Turns a city's index into what surrounds the track: a sky material, the fog that matches it, and
 * a looping particle system for its air. Shared colours and light come from the city's
 * `Atmosphere`, while two local lookups add the scenery and the look of the drift.
 * `ApplyCityAtmosphere` builds its sky through `CitySky`, and both read the same atmosphere, so
 * fog and horizon agree. `AddCityDrift` depends on neither and can be called before or after them.
 */
#include "content/models/world/Weather.h"

#include <array>

#include "content/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/scene/SceneObject.h"

namespace content {
namespace {

/// The side of the cube of weather that the camera carries along.
constexpr float kDriftWrap = 70;
// The life of a drifting particle. The birth rate is derived from it, so a longer life means fewer
// births and not a thicker drift.
constexpr float kDriftLife = 6;

/// What each city has in its sky and on its horizon.
SkyStyle SkyScenery(int city) {
    // Entries stand in the order of the city indices. A missing one at the end would compile and
    // leave a default sky. `CitySky` overwrites zenith, horizon, cloud colour, lighting and seed,
    // so values for those have no effect here.
    static const std::array<SkyStyle, kCityCount> kStyles{{
        {.middle = Color::Hex(0x7fcdff),
         .sunYaw = -10,
         .farSkyline = Skyline::Hills,
         .nearSkyline = Skyline::Hills,
         .skylineHeight = 4.5f,
         .skylineColor = Color::Hex(0x62b4d8)},
        {.middle = Color::Hex(0xa5dfe0),
         .clouds = 8,
         .cloudShade = Color::Hex(0xffd9b0),
         .sunRadius = 3.6f,
         .sunElevation = 13,
         .sunYaw = -7,
         .farSkyline = Skyline::Mesas,
         .nearSkyline = Skyline::Mesas,
         .skylineHeight = 6,
         .skylineColor = Color::Hex(0xe58a5a)},
        {.middle = Color::Hex(0x93bcfa),
         .clouds = 14,
         .sunYaw = -11,
         .farSkyline = Skyline::Peaks,
         .nearSkyline = Skyline::Peaks,
         .skylineHeight = 11,
         .skylineColor = Color::Hex(0x7d98d4),
         .skylineAccent = kWhite},
        {.middle = Color::Hex(0xe6bdf0),
         .cloudShade = Color::Hex(0xffc9e0),
         .sunRadius = 3.2f,
         .sunElevation = 12,
         .sunYaw = -9,
         .farSkyline = Skyline::Peaks,
         .nearSkyline = Skyline::Hills,
         .skylineColor = Color::Hex(0xb394dc),
         .skylineAccent = kWhite},
        {.middle = Color::Hex(0x35197a),
         .clouds = 6,
         .cloudShade = Color::Hex(0x3a2078),
         .stars = 260,
         .sunRadius = 3,
         .sunYaw = -5,
         .sunColor = Color::Hex(0xffe6fa),
         .farSkyline = Skyline::Towers,
         .nearSkyline = Skyline::Towers,
         .skylineHeight = 10,
         .skylineColor = Color::Hex(0x2c1c6a),
         .skylineAccent = Color::Hex(0xffc9f0)},
    }};
    return At(kStyles, city);
}

// Holds just what differs between kinds of drift. `AddCityDrift` then sets rate, shape, lifetime,
// fade and wrap over whatever is given here.
ParticleSettings DriftLook(Drift drift) {
    switch (drift) {
        case Drift::Glints:
            return {.sprite = Sprite::Load("particles/spark"),
                    .blend = BlendMode::Additive,
                    .maxParticles = 50,
                    .size = {0.25f, 0.5f},
                    .color = palette::Cream,
                    .velocity = {0.8f, 0.3f, 0},
                    .flutter = 0.6f};
        // The fastest of the drifts: its velocity alone carries it 7 * 6 = 42 along x in one life,
        // still short of the wrap of 70.
        case Drift::Dust:
            return {.sprite = Sprite::Load("particles/soft"),
                    .maxParticles = 120,
                    .size = {0.2f, 0.5f},
                    .color = Color::Hex(0xffe6b8, 0.8f),
                    .velocity = {7, 0.2f, -2},
                    .flutter = 1};
        case Drift::Snow:
            return {.sprite = Sprite::Load("particles/snow"),
                    .maxParticles = 380,
                    .size = {0.25f, 0.5f},
                    .spin = {-60, 60},
                    .velocity = {0.8f, -3.5f, 0},
                    .flutter = 1};
        case Drift::Petals:
            return {.sprite = Sprite::Load("particles/petal"),
                    .maxParticles = 260,
                    .size = {0.35f, 0.6f},
                    .rotation = {0, 360},
                    .spin = {-120, 120},
                    .color = {Color::Hex(0xff8fc0), Color::Hex(0xffdcec)},
                    .velocity = {-2, -2, 0},
                    .flutter = 1.6f,
                    .tumble = 0.7f};
        case Drift::Sparks:
            return {.sprite = Sprite::Load("particles/soft"),
                    .blend = BlendMode::Additive,
                    .maxParticles = 140,
                    .size = {0.25f, 0.55f},
                    .color = Gradient::OneOf({palette::Cyan, palette::Pink, palette::Violet}),
                    .velocity = {0, 1.4f, 0},
                    .flutter = 0.7f};
    }
    // Reached by a value that matches no case. Without a `default`, compilers can warn when a new
    // `Drift` is left out of the switch.
    return {};
}

}  // namespace

MaterialPtr CitySky(int city) {
    const Atmosphere& air = CityAt(city).atmosphere;
    SkyStyle style = SkyScenery(city);
    style.zenith = air.zenith;
    style.horizon = air.horizon;
    style.cloudColor = air.clouds;
    // Normalised here, so a city may give its direction at any length but zero.
    style.lighting = {.towardsSun = Normalized(air.towardsSun), .sun = air.sunlight, .shade = air.shade};
    style.seed = city + 1;
    return MakeSky(style);
}

void ApplyCityAtmosphere(int city) {
    const Atmosphere& air = CityAt(city).atmosphere;
    RenderSettings& settings = RenderSettings::Current();
    settings.skybox = CitySky(city);
    settings.fog = true;
    // The fog ends in the colour of the sky's horizon, so distant models melt into the sky instead
    // of standing out against it.
    settings.fogColor = air.horizon;
    settings.fogStartDistance = air.fogStart;
    settings.fogEndDistance = air.fogEnd;
}

Ref<ParticleSystem> AddCityDrift(SceneObject& parent, int city, Vec3 size) {
    ParticleSettings settings = DriftLook(CityAt(city).drift);
    settings.playOnEnable = settings.loop = settings.prewarm = true;
    // Births balance deaths at the maximum: snow gets 380 / 6, about 63 per unit of time, which
    // over a life of 6 adds up to 380 again.
    settings.rate = settings.maxParticles / kDriftLife;
    // The maximum is taken per axis, so the box is at least as large as the cube it wraps in. A
    // size of {40, 20, 200} becomes {70, 70, 200}.
    settings.shape = {.kind = EmitterShape::Box, .scale = glm::max(size, Vec3(kDriftWrap))};
    settings.lifetime = kDriftLife;
    settings.colorOverLife = Gradient::Fade(0.15f, 0.85f);
    settings.wrap = kDriftWrap;
    return parent.AddChild("Drift").Add<ParticleSystem>(std::move(settings));
}

}  // namespace content
