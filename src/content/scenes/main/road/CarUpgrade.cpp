/*
 * Supplies the two halves of an upgrade celebration: a pose for the car at a given progress, and
 * particle systems attached beneath it. The caller advances the hop and plays the burst.
 */
#include "content/scenes/main/road/CarUpgrade.h"

#include "content/Palette.h"

namespace content {

CarRig::Pose Hop(float t) {
    // The car crouches before it rises: squash peaks at 0.1, lift starts at 0.12, tops out at 0.9
    // and is back to 0 at 0.68, and a second squash at 0.74 absorbs the landing. Unset fields keep
    // their defaults, so this pose has no yaw and a `driving` of 1.
    static const Curve lift{{0, 0}, {0.12f, 0}, {0.4f, 0.9f}, {0.68f, 0}, {1, 0}};
    static const Curve squash{{0, 0}, {0.1f, 0.25f}, {0.28f, -0.16f}, {0.6f, 0}, {0.74f, 0.2f}, {1, 0}};
    return {.lift = lift.Evaluate(t), .squash = squash.Evaluate(t)};
}

UpgradeBurst AddUpgradeBurst(SceneObject& car) {
    SceneObject& burst = car.AddChild("UpgradeBurst", {0, 0.1f, 0});
    const auto effect = burst.Add<ParticleSystem>(ParticleSettings{
        .sprite = Sprite::Load("particles/ring"),
        .bursts = {{1}, {1, 0.15f}},
        .space = ParticleSpace::Local,
        .lifetime = 0.55f,
        .size = 9,
        .color = palette::Gold,
        .colorOverLife = Gradient::Fade(0, 0.4f),
        .sizeOverLife = {{0, 0.3f}, {1, 1}},
        .facing = ParticleFacing::Ground,
    });
    ParticleSettings fountain{
        .sprite = Sprite::Load("particles/star"),
        .bursts = {{26}},
        .shape = {.radius = 1.3f, .angle = 50},
        .space = ParticleSpace::Local,
        .lifetime = {0.7f, 1.0f},
        .speed = {5, 9},
        .size = {0.25f, 0.5f},
        .spin = {-200, 200},
        .color = Gradient(palette::Gold, palette::Cream),
        .gravity = 10,
        .sizeOverLife = {{0, 0.3f}, {0.15f, 1}, {0.75f, 1}, {1, 0}},
    };
    burst.AddChild("Stars", kUp * 0.6f).Add<ParticleSystem>(fountain);

    // The pictures keep the stars' shape, speed and gravity, so they fly among them, but are
    // fewer, larger and slower to spin. White leaves the sprite's own colours untinted.
    fountain.bursts = {{6}};
    fountain.size = {0.9f, 1.2f};
    fountain.spin = {-60, 60};
    fountain.color = kWhite;
    return {effect, burst.AddChild("PartPictures", kUp * 0.9f).Add<ParticleSystem>(fountain)};
}

}  // namespace content
