/*
 * Wires the race's hazards in two separate steps. `AddHazards` makes one object with the
 * controllers of the boosters, the collisions and the moving obstacles, each with its own config.
 * Collisions and obstacles share one pool service, and the collisions also need the boosters'
 * controller, so both of those are made earlier. `AddBoosterEffects` works on a single car and
 * hangs a mirrored pair of particle systems on it for each of three booster types.
 */
#include "content/scenes/race/Hazards.h"

#include "content/Palette.h"
#include "engine/config/Configs.h"
#include "race/car/RaceCarController.h"
#include "race/car/RaceCarView.h"
#include "race/hazards/BoosterCarVFXView.h"
#include "race/hazards/BoostersConfig.h"
#include "race/hazards/BoostersController.h"
#include "race/hazards/CollisionsConfig.h"
#include "race/hazards/CollisionsController.h"
#include "race/hazards/DynamicObstaclesConfig.h"
#include "race/hazards/DynamicObstaclesController.h"
#include "race/hazards/ObjectPoolCarCollisionsParticlesConfig.h"

namespace content {
namespace {

using namespace race;

// Both offsets are for the right-hand side of the car, in its own space; `AddBoosterEffect`
// mirrors them to the left.
constexpr Vec3 kExhaust{0.5f, 0.45f, -2.3f};
constexpr Vec3 kRearTyre{0.95f, 0.25f, -1.6f};

// At 90 a second and a life of at most 0.16 s, about 14 flames are alive at once, which stays
// below the cap of 20.
ParticleSettings BoostFlame() {
    return {
        .sprite = Sprite::Load("particles/flame"),
        .loop = true,
        .rate = 90,
        .maxParticles = 20,
        .shape = {.radius = 0.05f, .angle = 5, .direction = -kForward},
        .space = ParticleSpace::Local,
        .lifetime = {0.1f, 0.16f},
        .speed = {13, 18},
        .size = {0.5f, 0.7f},
        .colorOverLife = Gradient::Of({{0, palette::White}, {0.3f, palette::Cyan}, {1, palette::Blue.WithAlpha(0.3f)}}),
        .sizeOverLife = {{0, 0.7f}, {0.3f, 1}, {1, 0.4f}},
        .facing = ParticleFacing::Velocity,
        .stretch = 0.04f};
}

// With 32 a second for up to 0.38 s, about 12 puffs are alive at once, just under the cap of 14. A
// longer life or a higher rate needs a higher cap too, or the smoke will thin out.
ParticleSettings TyreSmoke(Color color) {
    return {.sprite = Sprite::Load("particles/smoke"),
            .loop = true,
            .rate = 32,
            .maxParticles = 14,
            .shape = {.radius = 0.15f, .angle = 20, .direction = {0, 0.25f, -1}},
            .space = ParticleSpace::Local,
            .lifetime = {0.25f, 0.38f},
            .speed = {6, 9},
            .size = {0.8f, 1.2f},
            .rotation = {0, 360},
            .color = color,
            .colorOverLife = {palette::White.WithAlpha(0.8f), palette::White.WithAlpha(0)},
            .sizeOverLife = {{0, 0.5f}, {1, 1.3f}}};
}

/// Plays at `right` and at its mirror image while that kind of booster acts.
void AddBoosterEffect(RaceCarController& car, std::string name, EBoosterType type, Vec3 right,
                      const ParticleSettings& settings) {
    // Goes through `car.view`, so the view and its `transformCached` must be set before this call.
    SceneObject& object = car.view->transformCached->AddChild(std::move(name), right);
    // The twin is a child of the right-hand object, so it has to go back by twice the offset: from
    // 0.5 by -1 to -0.5.
    object.AddChild("Twin", {-2 * right.x, 0, 0}).Add<ParticleSystem>(settings);
    object.Add<ParticleSystem>(settings);
    const auto view = object.Add<BoosterCarVFXView>();
    view->_car = car;
    view->_type = type;
}

Ref<core::ObjectPoolService> AddSparkPool(SceneObject& parent) {
    // Registered ahead of the load below, so that the type is known by the time "HazardPools" is
    // read.
    Configs::Register<ObjectPoolCarCollisionsParticlesConfig>();
    const auto pools = parent.AddChild("Pools").Add<core::ObjectPoolService>();
    pools->_config = Configs::Load<core::ObjectPoolsConfig>("HazardPools");
    return pools;
}

}  // namespace

void AddHazards(Ref<RaceUIView> hud, Ref<SteeringController> steering) {
    SceneObject& root = SceneObject::Create("Hazards");
    const auto pools = AddSparkPool(root);

    const auto boosters = root.Add<BoostersController>();
    boosters->_config = Configs::Load<BoostersConfig>("BoostersConfig");
    boosters->_raceUIView = hud;

    const auto collisions = root.Add<CollisionsController>();
    collisions->_config = Configs::Load<CollisionsConfig>("CollisionsConfig");
    collisions->_steeringController = steering;
    collisions->_boostersController = boosters;
    collisions->_poolService = pools;

    const auto obstacles = root.Add<DynamicObstaclesController>();
    obstacles->_config = Configs::Load<DynamicObstaclesConfig>("DynamicObstaclesConfig");
    obstacles->_poolService = pools;
}

void AddBoosterEffects(RaceCarController& car) {
    AddBoosterEffect(car, "BoostFlames", EBoosterType::Accelerate, kExhaust, BoostFlame());
    AddBoosterEffect(car, "BrakingSmoke", EBoosterType::Decelerate, kRearTyre, TyreSmoke(palette::Mist));
    // Braking and sliding smoke rise from the same tyres with the same settings, so colour alone
    // tells them apart.
    AddBoosterEffect(car, "SlidingSmoke", EBoosterType::Side, kRearTyre,
                     TyreSmoke(palette::Lighter(palette::Violet, 0.5f)));
}

}  // namespace content
