/*
 * Creates a car's lights, jump effects and speed effects, and wires each to the view component
 * that controls it. The settings functions only return values; the Add functions create the
 * objects, attach the systems and fill in the views' fields. None of the settings used here asks
 * to play on enable, so the views decide when an effect starts. Lights, wisps and trails hang from
 * the car's view and follow its body, while landing effects and wind hang from the root.
 */
#include "content/templates/race/RaceCarEffects.h"

#include "content/Palette.h"
#include "content/Prelude.h"
#include "content/templates/race/ImpactParticles.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "race/car/RaceCarController.h"
#include "race/car/RaceCarVFXAirborneView.h"
#include "race/car/RaceCarVFXBreakLightsView.h"
#include "race/car/RaceCarVFXFrontLights.h"
#include "race/car/RaceCarVFXSpeedView.h"
#include "race/car/RaceCarView.h"

namespace content {
namespace {

using namespace race;

// Both lamp positions are for the right side, in the view's space. The left side is found by
// flipping x, so 0.66 puts a pair 1.32 apart.
constexpr Vec3 kTailLight{0.66f, 0.72f, -2.35f};
constexpr Vec3 kHeadlight{0.66f, 0.6f, 2.4f};
constexpr Color kTailRed = Color::Hex(0xff2a1e);

// The gradients are white so that they change only the alpha and leave the tint to each effect's
// own colour.
Gradient FadeOut(float alpha = 1) {
    return Gradient::Of({{0, palette::White.WithAlpha(alpha)}, {1, palette::White.WithAlpha(0)}});
}

// The peak comes at 30% of life, about 0.07 s for a wisp that lives 0.22 s.
Gradient FadeInAndOut(float alpha) {
    const Color clear = palette::White.WithAlpha(0);
    return Gradient::Of({{0, clear}, {0.3f, palette::White.WithAlpha(alpha)}, {1, clear}});
}

/// An effect at `right` and its twin on the left, which plays and stops with it.
Ref<ParticleSystem> AddPair(SceneObject& parent, std::string name, Vec3 right, const ParticleSettings& settings) {
    SceneObject& first = parent.AddChild(std::move(name), right);
    // The twin is a child of the first lamp, so its offset is relative: for x = 0.66 it is -1.32,
    // which lands at -0.66.
    first.AddChild("Twin", {-2 * right.x, 0, 0}).Add<ParticleSystem>(settings);
    return first.Add<ParticleSystem>(settings);
}

// At 24 a second and 0.16 s of life, about four glows overlap and read as a steady light, within
// the cap of 6. The burst of one lights the lamp at once, without a wait for the first timed
// particle.
ParticleSettings BrakeGlow() {
    return {.sprite = Sprite::Load("particles/soft"),
            .blend = BlendMode::Additive,
            .loop = true,
            .rate = 24,
            .bursts = {{1}},
            .maxParticles = 6,
            .space = ParticleSpace::Local,
            .lifetime = 0.16f,
            .size = 1.1f,
            .color = kTailRed,
            .colorOverLife = FadeOut(0.9f)};
}

// Two flashes, at 0 and 0.3 s. A particle lives 0.26 s, so the first flash is gone before the
// second begins; a life over 0.3 s would merge them. The duration must stay above 0.3 s to include
// the second burst.
ParticleSettings HeadlightFlash() {
    return {.sprite = Sprite::Load("particles/soft"),
            .blend = BlendMode::Additive,
            .duration = 0.4f,
            .bursts = {{2}, {2, 0.3f}},
            .maxParticles = 4,
            .space = ParticleSpace::Local,
            .lifetime = 0.26f,
            .size = 1.25f,
            .color = palette::Cream,
            .colorOverLife = FadeOut()};
}

// About nine wisps are alive at once (40 a second for 0.22 s), well under the cap of 16. They
// stream backwards past the body.
ParticleSettings AirWisps() {
    return {.sprite = Sprite::Load("particles/streak"),
            .loop = true,
            .rate = 40,
            .maxParticles = 16,
            .shape = {.kind = EmitterShape::Box, .direction = -kForward, .scale = {2.8f, 0.8f, 2}},
            .space = ParticleSpace::Local,
            .lifetime = 0.22f,
            .speed = {18, 26},
            .size = 0.14f,
            .colorOverLife = FadeInAndOut(0.7f),
            .facing = ParticleFacing::Velocity,
            .stretch = 0.08f};
}

// What a landing throws up moves with the car: left in the world, it would be behind the camera at once.

ParticleSettings LandingSparks() {
    // The direction points backwards and about 24 degrees up (0.45 over 1), and strong gravity
    // soon pulls the sparks down again.
    return {.sprite = Sprite::Load("particles/streak"),
            .blend = BlendMode::Additive,
            .duration = 0.1f,
            .bursts = {{18}},
            .maxParticles = 18,
            .shape = {.radius = 0.9f, .angle = 45, .direction = {0, 0.45f, -1}},
            .space = ParticleSpace::Local,
            .lifetime = {0.2f, 0.4f},
            .speed = {8, 16},
            .size = 0.14f,
            .color = palette::Gold,
            .gravity = 20,
            .colorOverLife = FadeOut(),
            .facing = ParticleFacing::Velocity,
            .stretch = 0.05f};
}

// Unlike the other effects here, this one does not ask for local space. Each streak covers 9 units
// in its 0.45 s, and about 12 are alive at a time.
ParticleSettings WindStreaks() {
    return {.sprite = Sprite::Load("particles/streak"),
            .loop = true,
            .rate = 26,
            .maxParticles = 24,
            .shape = {.kind = EmitterShape::Box, .direction = -kForward, .scale = {24, 9, 8}},
            .lifetime = 0.45f,
            .speed = 20,
            .size = 0.09f,
            .colorOverLife = FadeInAndOut(0.55f),
            .facing = ParticleFacing::Velocity,
            .stretch = 0.3f};
}

// Puts the view and its particle system on the same object. The caller still has to set the flags
// that say which event plays or stops it.
Ref<RaceCarVFXAirborneView> AddAirborneView(RaceCarController& car, SceneObject& object,
                                            const ParticleSettings& settings) {
    const auto view = object.Add<RaceCarVFXAirborneView>();
    view->_car = car;
    view->_particleSystem = object.Add<ParticleSystem>(settings);
    return view;
}

}  // namespace

void AddCarLights(RaceCarController& car) {
    SceneObject& body = *car.view->transformCached;
    const Ref<ParticleSystem> brakes = AddPair(body, "BrakeLights", kTailLight, BrakeGlow());
    // The view sits on the first lamp and holds only that lamp's system; the twin follows as its
    // child.
    brakes->Object().Add<RaceCarVFXBreakLightsView>()->_particleSystem = brakes;
    const Ref<ParticleSystem> headlights = AddPair(body, "FrontLights", kHeadlight, HeadlightFlash());
    headlights->Object().Add<RaceCarVFXFrontLights>()->_particleSystem = headlights;
}

void AddJumpEffects(RaceCarController& car) {
    const auto wisps = AddAirborneView(car, car.view->transformCached->AddChild("AirWisps", {0, 0.5f, 0}), AirWisps());
    // The wisps loop, so they need a stop on landing as well as a start on the jump. The landing
    // bursts end by themselves and get only a start.
    wisps->_playOnJumped = wisps->_stopOnLanded = true;

    const auto dust = AddAirborneView(car, car.Object().AddChild("LandingDust", {0, 0.4f, -0.6f}), LandingDust());
    dust->_playOnLanded = true;

    const auto sparks = AddAirborneView(car, car.Object().AddChild("LandingSparks", {0, 0.2f, -1.5f}), LandingSparks());
    sparks->_playOnLanded = true;
    // Only the sparks set a threshold, so that they are kept for harder landings; the dust leaves
    // the field at its default.
    sparks->_requiredLandImpactPower = 0.7f;
}

void AddSpeedStreaks(RaceCarController& car) {
    SceneObject& ahead = car.Object().AddChild("SpeedStreaks");
    const auto view = ahead.Add<RaceCarVFXSpeedView>();
    view->_car = car;
    view->_transformCached = ahead;
    view->_particleSystem = ahead.AddChild("Wind", {0, 5, 0}).Add<ParticleSystem>(WindStreaks());
    view->_requiredNormalized = 0.93f;
    view->_splineOffset = 36;

    // Multiplying by the side flips only x, which gives one trail at -0.66 and one at 0.66.
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& light = car.view->transformCached->AddChild("LightTrail", kTailLight * Vec3{side, 1, 1});
        const auto trail = light.Add<TrailRenderer>(
            TrailSettings{.blend = BlendMode::Additive,
                          .time = 0.05f,
                          .width = 0.16f,
                          .color = Gradient::Of({{0, kTailRed.WithAlpha(0.7f)}, {1, kTailRed.WithAlpha(0)}})});
        // Trails start switched off, and the view gets them in its list to control.
        trail->emitting = false;
        view->_trailRenderers.push_back(trail);
    }
}

}  // namespace content
