/*
 * Makes the particle templates for the exhausts: a steady flame for each engine level and a single
 * larger blast. Both start from the settings in Flame, where the level picks the colours and a
 * power from 0 to 1 that drives size, speed and rate. The settings are worked out when a template
 * is instantiated, not when it is made.
 */
#include "content/models/cars/CarFlames.h"

#include "content/models/cars/Silhouette.h"
#include "engine/render/ParticleSystem.h"

namespace content {
namespace {

/// From the pipe to the tip.
struct Heat {
    Color core;
    Color body;
    Color tip;
};

/// Every fifth level burns in a new colour.
constexpr Heat kHeats[] = {
    {Color::Hex(0xffe27a), Color::Hex(0xff8a2b), Color::Hex(0xe0351f)},
    {Color::Hex(0xffffff), Color::Hex(0xffd83a), Color::Hex(0xff7a1e)},
    {Color::Hex(0xeaffff), Color::Hex(0x45c8ff), Color::Hex(0x2f5bff)},
    {Color::Hex(0xffeaff), Color::Hex(0xff5fe0), Color::Hex(0x7a3cff)},
    {Color::Hex(0xffffff), Color::Hex(0x7dffb9), Color::Hex(0x12d8d0)},
};

ParticleSettings Flame(int level) {
    const Heat& heat = At(kHeats, (level - 1) / kTrimsPerSilhouette);
    // Mixes overall progress with the place within a colour, so a flame grows over five levels and
    // shrinks again as the next colour starts. Level 7, with trim 1, gets 0.55 * 6/24 + 0.45 * 1/4
    // = 0.25, hence size 0.365 and speed 3.875.
    const float power = 0.55f * InverseLerp(1, kCarLevels, static_cast<float>(level)) + 0.45f * TrimOf(level) / 4;
    const float size = Lerp(0.3f, 0.56f, power);
    const float speed = Lerp(3.0f, 6.5f, power);
    return {
        .sprite = Sprite::Load("particles/flame"),
        .playOnEnable = true,
        .loop = true,
        .prewarm = true,
        .rate = Lerp(36.0f, 70.0f, power),
        .maxParticles = 24,
        .shape = {.radius = 0.02f, .angle = 5, .direction = kForward},
        .space = ParticleSpace::Local,
        .lifetime = {0.14f, 0.22f},
        .speed = {speed * 0.8f, speed},
        .size = {size * 0.8f, size},
        .colorOverLife = Gradient::Of(
            {{0, heat.core}, {0.35f, heat.body}, {0.75f, heat.tip.WithAlpha(0.8f)}, {1, heat.tip.WithAlpha(0)}}),
        .sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0.35f}},
        .facing = ParticleFacing::Velocity,
        .aspect = 1.3f,
    };
}

}  // namespace

Template<ParticleSystem> ExhaustFlame(int level) {
    return {fmt::format("Flame{}", level),
            [level](SceneObject& root) { return root.Add<ParticleSystem>(Flame(level)); }};
}

std::vector<Template<ParticleSystem>> ExhaustFlames() {
    std::vector<Template<ParticleSystem>> flames;
    // Starts at level 1, so the flame of level N is at index N - 1.
    for (int level = 1; level <= kCarLevels; ++level) flames.push_back(ExhaustFlame(level));
    return flames;
}

Template<ParticleSystem> ExhaustBackfire() {
    return {"Backfire", [](SceneObject& root) {
                // Borrows the colours, speed and rate of level 10, the strongest of the second
                // heat, and overrides what makes it a short, wide burst. Prewarming goes along
                // with looping, as the blast must start from nothing.
                ParticleSettings blast = Flame(2 * kTrimsPerSilhouette);
                blast.loop = blast.prewarm = false;
                blast.duration = 0.7f;
                blast.bursts = {{12}};
                blast.maxParticles = 60;
                blast.shape.angle = 20;
                blast.lifetime = {0.25f, 0.4f};
                blast.size = {0.6f, 1.0f};
                return root.Add<ParticleSystem>(blast);
            }};
}

}  // namespace content
