/*
 * Builds the looks of three power-ups from simple solids and particle settings. The flames and the
 * shield are added to a car's model and stay hidden until other code shows them; the rocket is a
 * template that carries a second one, its explosion. The settings functions return plain values,
 * so one jet serves both the flames and the rocket's trail, in other colours.
 */
#include "content/scenes/legacy/race/PowerUpEffects.h"

#include "content/Palette.h"
#include "content/models/kit/MeshCache.h"
#include "content/models/kit/Solids.h"
#include "content/models/kit/WhenShown.h"
#include "content/templates/race/ImpactParticles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "legacy/race/track/RocketBehaviour.h"

namespace content {
namespace {

/// Faster than any car.
constexpr float kRocketSpeed = 130;
// Outlasts the fireball, whose last smoke is gone after about 1 s: 0.1 s of emission plus at most
// 0.9 s of life.
constexpr float kExplosionSeconds = 1.5f;

// Local space keeps the jet attached however fast its object moves. It reaches at most 15 * 0.2 =
// 3 units back.
ParticleSettings Jet(Gradient color) {
    return {.sprite = Sprite::Load("particles/soft"),
            .playOnEnable = true,
            .loop = true,
            .rate = 130,
            .shape = {.radius = 0.08f, .angle = 4, .direction = -kForward},
            .space = ParticleSpace::Local,
            .lifetime = {0.12f, 0.2f},
            .speed = {11, 15},
            .size = {0.8f, 1.1f},
            .color = std::move(color),
            .sizeOverLife = {{0, 0.7f}, {0.25f, 1}, {1, 0.1f}}};
}

Shape Bubble() {
    return Sphere(1, 20, 12).Scale({2, 1.7f, 3.1f}).Paint({.color = kWhite, .gloss = 1, .glow = 0.6f});
}

/// Flies along +z.
Shape Rocket() {
    Shape rocket = Cylinder(0.35f, 1.6f).Paint(palette::Cream);
    rocket.Add(Cone(0.35f, 0.7f).Paint(palette::Red), kUp * 1.6f);
    rocket.Add(Extrude({{0.3f, 0}, {0.85f, -0.2f}, {0.3f, 0.8f}}, 0.08f).Paint(palette::Red).Radial(4));
    // The rocket is built upright, with its nose from 1.6 to 2.3 along y. The quarter turn comes
    // last, because the parts above are placed along that upright axis.
    return rocket.Turn({90, 0, 0});
}

ParticleSettings Fireball() {
    return {.sprite = Sprite::Load("particles/smoke"),
            .playOnEnable = true,
            .duration = 0.1f,
            .bursts = {{22}},
            .shape = {EmitterShape::Sphere, 0.8f},
            .lifetime = {0.5f, 0.9f},
            .speed = {4, 11},
            .size = {2, 3.2f},
            .rotation = {0, 360},
            .color = {palette::Gold, palette::Red},
            .velocity = kUp * 2.0f,
            .drag = 4,
            .colorOverLife = Gradient::Of({{0, kWhite}, {0.5f, kWhite}, {1, palette::Slate.WithAlpha(0)}})};
}

Ref<SceneObject> BuildExplosion(SceneObject& root) {
    root.Add<ParticleSystem>(Fireball());
    root.AddChild("Stars", kUp).Add<ParticleSystem>(CrashStars());
    root.Destroy(kExplosionSeconds);
    return root;
}

Ref<legacy::RocketBehaviour> BuildRocket(SceneObject& root) {
    // A rocket never turns, and the road runs towards -z.
    SceneObject& model = root.AddChild("Model", kUp * 1.2f);
    model.Rotate({0, 180, 0});
    model.Add<MeshRenderer>(Cached<Rocket>());

    const auto rocket = root.Add<legacy::RocketBehaviour>();
    rocket->speed = kRocketSpeed;
    // As a child of the model the trail shares its half turn, so the jet, which blows along -z of
    // its object, comes out behind the rocket.
    rocket->prfTrailEffect = model.AddChild("Trail");
    rocket->prfTrailEffect->Add<ParticleSystem>(Jet({palette::Orange, palette::Gold}));
    rocket->prfExplositionEffect = {"Explosion", BuildExplosion};
    return rocket;
}

}  // namespace

SceneObject& AddNosFlames(SceneObject& model) {
    SceneObject& flames = AddHidden(model, "NosFlames");
    // At the rear of the car, one flame on each side. Their jets play on enable, so showing the
    // parent is enough to light them.
    for (const float side : {-0.55f, 0.55f})
        flames.AddChild("Flame", {side, 0.55f, -2.3f}).Add<ParticleSystem>(Jet({palette::Blue, palette::Cyan}));
    return flames;
}

SceneObject& AddShieldBubble(SceneObject& model) {
    SceneObject& bubble = AddHidden(model, "ShieldBubble");
    bubble.SetLocalPosition(kUp * 0.6f);
    // The mesh is painted white and shared; the colour and the transparency come from the
    // material.
    bubble.Add<MeshRenderer>(
        Cached<Bubble>(),
        Material::Create({.name = "Shield", .color = palette::Cyan.WithAlpha(0.35f), .blend = BlendMode::Alpha}));
    return bubble;
}

Template<legacy::RocketBehaviour> RocketTemplate() {
    return {"Rocket", BuildRocket};
}

}  // namespace content
