/*
 * Builds the settings for three short particle bursts, one function for each, with no shared
 * state. All three simulate in local space and end by shrinking or fading, so no particle pops out
 * of view. The two crash bursts set playOnEnable, while the landing dust leaves it unset and its
 * owner has to start it.
 */
#include "content/templates/race/ImpactParticles.h"

#include "content/Palette.h"
#include "engine/render/Sprite.h"

namespace content {

ParticleSettings CrashSparks() {
    return {.sprite = Sprite::Load("particles/streak"),
            .playOnEnable = true,
            .duration = 0.1f,
            .bursts = {{22}},
            .shape = {EmitterShape::Sphere, 0.2f},
            .space = ParticleSpace::Local,
            .lifetime = {0.25f, 0.5f},
            .speed = {7, 15},
            .size = {0.35f, 0.55f},
            .color = {palette::Orange, Color::Hex(0xfff27a)},
            .gravity = 12,
            .drag = 2,
            .sizeOverLife = {{0, 1}, {0.6f, 0.8f}, {1, 0}},
            .facing = ParticleFacing::Velocity,
            .stretch = 0.06f};
}

// A star starts at half size, peaks a quarter of the way through its life and then shrinks: one
// that lives 0.4 s is largest at 0.1 s.
ParticleSettings CrashStars() {
    return {.sprite = Sprite::Load("particles/star"),
            .playOnEnable = true,
            .duration = 0.1f,
            .bursts = {{6}},
            .shape = {.radius = 0.3f, .angle = 70},
            .space = ParticleSpace::Local,
            .lifetime = {0.35f, 0.55f},
            .speed = {6, 10},
            .size = {0.7f, 1.1f},
            .spin = {-300, 300},
            .color = {palette::Gold, palette::Cream},
            .drag = 4,
            .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0}}};
}

// The velocity of -6 along z drags the ring towards the tail. The cap equals the burst of 14, so
// raise both together.
ParticleSettings LandingDust() {
    return {.sprite = Sprite::Load("particles/smoke"),
            .duration = 0.1f,
            .bursts = {{14}},
            .maxParticles = 14,
            .shape = {.kind = EmitterShape::Ring, .radius = 1.4f, .angle = 12},
            .space = ParticleSpace::Local,
            .lifetime = {0.35f, 0.55f},
            .speed = {3, 6},
            .size = {0.9f, 1.4f},
            .rotation = {0, 360},
            .color = palette::Cream,
            .velocity = {0, 0.6f, -6},
            .drag = 3,
            .colorOverLife = Gradient::Of({{0, palette::White.WithAlpha(0.7f)}, {1, palette::White.WithAlpha(0)}}),
            .sizeOverLife = {{0, 0.6f}, {1, 1.5f}}};
}

}  // namespace content
