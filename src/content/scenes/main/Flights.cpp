/*
 * Builds what moves over the merge screen: the part that was claimed, a new tile and a combo's
 * coins, as well as the rush of air around the car. The part and the tile share AddFlight, which
 * gives each a starting point and four sparks. AddFlights reads the rows of the attribute panel
 * and leaves the flying part in the scene, where ConnectCar needs it, so the three have to run in
 * that order.
 */
#include "content/scenes/main/BoardPieces.h"
#include "content/scenes/main/MainLayout.h"
#include "content/templates/CoinBurst.h"
#include "content/templates/ScreenParticles.h"
#include "content/widgets/Basics.h"
#include "engine/render/ParticleAttractor.h"
#include "engine/render/ParticleSystem.h"
#include "merge/board/CarAttributes.h"
#include "merge/board/MergeGame.h"
#include "merge/effects/FlyingItemPanel.h"
#include "merge/effects/MovingTilePanel.h"
#include "merge/garage/CarControl.h"

namespace content {
namespace {

using namespace widgets;

/// About where a pop-up shows its prize.
constexpr float kStartY = 160;

// Uses the same height as the start marker and the sparks, so that everything in a flight sets off
// from one point.
Ref<ui::Image> AddHiddenPicture(SceneObject& parent, float size, const std::string& sprite) {
    const auto picture = Picture(parent, "Picture", {.y = kStartY, .size = size}, sprite);
    picture->Object().SetActive(false);
    return picture;
}

// Works for a component that has `startTransform` and the four `particle` fields, which are filled
// here. What differs between flights, such as the picture, is left to the caller.
template <class Flight>
Ref<Flight> AddFlight(SceneObject& parent, std::string name) {
    SceneObject& root = Group(parent, std::move(name));
    const auto flight = root.Add<Flight>();
    flight->startTransform = Group(root, "Start", {.y = kStartY, .size = 1});
    // Looping over pointers to the fields lets one body fill all four. Each spark is an object of
    // its own, hidden until the flight uses it.
    for (Ref<SceneObject>* spark : {&flight->particle, &flight->particle2, &flight->particle3, &flight->particle4}) {
        *spark = Group(root, "Spark", {.y = kStartY, .size = 90});
        (*spark)->AddChild("Trail").Add<ParticleSystem>(screen_particles::Trail(palette::Gold));
        Picture(**spark, "Head", {}, "particles/star", {.color = palette::Lighter(palette::Gold, 0.4f)});
        (*spark)->SetActive(false);
    }
    return flight;
}

void AddFlyingPart(MainScene& scene) {
    const auto flight = AddFlight<merge::FlyingItemPanel>(*scene.flights, "FlyingPart");
    flight->partImage = AddHiddenPicture(flight->Object(), 340, "");

    ParticleSettings stars = screen_particles::Stars(palette::Gold, 16);
    // Without this, the stars could burst as soon as their object wakes, before any part has been
    // claimed.
    stars.playOnEnable = false;
    flight->attractorParticle = flight->startTransform->AddChild("Stars").Add<ParticleSystem>(stars);
    // The three stats share one burst of stars. Their attractors were added switched off, so
    // wiring them all to it does not yet pull the stars anywhere.
    for (const core::ItemType type : core::kPartTypes)
        scene.attributes->RowOf(type)->parent->Get<ParticleAttractor>()->particleSystem = flight->attractorParticle;
    scene.flyingPart = flight;
}

// The streaks start 2 to 6 units ahead of the car's centre, as the box is 4 long and its object
// sits at 4. They fly 8 to 11.2 units back in their 0.4 s, and so pass the whole car. About 80 *
// 0.4 = 32 are alive at a time.
ParticleSettings Slipstream() {
    return {.sprite = Sprite::Load("particles/streak"),
            .playOnEnable = true,
            .loop = true,
            .rate = 80,
            .shape = {.kind = EmitterShape::Box, .angle = 6, .direction = -kForward, .scale = {4.4f, 2.2f, 4}},
            .lifetime = 0.4f,
            .speed = {20, 28},
            .size = {0.3f, 0.5f},
            .color = {palette::Cyan, palette::White},
            .colorOverLife = Gradient::Fade(0.25f, 0.6f),
            .facing = ParticleFacing::Velocity,
            .stretch = 0.09f};
}

}  // namespace

void AddFlights(MainScene& scene) {
    AddFlyingPart(scene);

    const auto tile = AddFlight<merge::MovingTilePanel>(*scene.flights, "FlyingTile");
    tile->tileImage = AddHiddenPicture(tile->Object(), 200, "icons/new_tile");

    // A provisional spot, which has to exist before the coin burst below can take it.
    scene.coinTarget =
        Group(*scene.flights, "CoinTarget", {.x = -280, .y = -84, .size = 1, .anchor = anchor::TopRight});
    scene.mergeGame->moneyEffect = AddCoinBurst(*scene.flights, scene.mergeGame->mergePanel, scene.coinTarget);
}

void ConnectCar(MainScene& scene, merge::CarControl& car) {
    // The game and the flying part must refer to the same car, so both are set together.
    scene.mergeGame->car = scene.flyingPart->carControl = car;
    SceneObject& slipstream = car.garageRotator->AddChild("Slipstream", {0, 1.2f, 4});
    // Hidden first, because the particles play on enable: showing this object is what starts the
    // rush of air.
    slipstream.SetActive(false);
    slipstream.Add<ParticleSystem>(Slipstream());
    scene.mergeGame->carComboParticle = slipstream;
}

}  // namespace content
