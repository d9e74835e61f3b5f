/*
 * Builds the player's car and the rivals from the same parts. A car's root carries a trigger and a
 * kinematic body, its "Motor" child is the capsule that physics moves, and its "Body" child holds
 * the visible model. AddCar must come first, because it creates the motor that AddBody's GridPose
 * reads. The look builder must exist before AddBody, which fills it with the model's parts, and
 * whatever needs the model or those lists comes after.
 */
#include "content/scenes/legacy/race/OlderCars.h"

#include "content/models/cars/CarBuilder.h"
#include "content/models/cars/CarFlames.h"
#include "content/models/cars/CarPaints.h"
#include "content/models/kit/WhenShown.h"
#include "content/scenes/legacy/race/Course.h"
#include "content/scenes/legacy/race/PowerUpEffects.h"
#include "content/templates/race/ImpactParticles.h"
#include "content/widgets/Widgets.h"
#include "core/components/LookAtCamera.h"
#include "engine/config/Configs.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "legacy/race/Tags.h"
#include "legacy/race/cars/CarSO.h"
#include "legacy/race/cars/DamageTrigger.h"
#include "legacy/race/cars/EnemyBuilder.h"
#include "legacy/race/cars/EnemyCarVantor.h"
#include "legacy/race/cars/PlayerCarVantor.h"
#include "legacy/race/cars/RacePlayerBuilder.h"
#include "legacy/race/cars/SplineHeading.h"
#include "merge/road/EngineControl.h"
#include "race/flow/RaceConfig.h"

namespace content {
namespace {

using namespace legacy;

constexpr float kMaxSpeed = 240;
constexpr float kMotorRadius = 1;
/// Short enough that a car right behind another is within ramming distance.
constexpr float kMotorLength = 3.7f;
// Width, height and length, shared by the root's trigger and the player's collector.
constexpr Vec3 kTriggerSize{2.2f, 1.6f, 4.4f};
// Half the track and half the wheelbase, used for both the ground probes and the tyre marks.
constexpr Vec2 kWheelPlace{0.95f, 1.35f};
constexpr int kLevelsPerCity = 5;

/// A body takes its motor's heading only once it races. This gives it that heading on the grid too.
class GridPose final : public Component {
public:
    // Pose reads the car's carTransform and motorRigidBody unchecked, so both must be set before
    // this component is added.
    explicit GridPose(Ref<CarBase> car) : _car(car) {}

private:
    void OnEnable() override { Pose(); }
    void OnStart() override { Pose(); }
    void Pose() { _car->carTransform->SetRotation(_car->motorRigidBody->Object().Rotation()); }

    Ref<CarBase> _car;
};

// Hangs the moving part under the car and stores its body in motorRigidBody. The tag goes on the
// motor, and AddCar puts none on the car's root.
void AddMotor(CarBase& car, Ref<Spline> spline, const char* tag) {
    SceneObject& motor = car.Object().AddChild("Motor");
    motor.tag = tag;
    motor.layer = course::kMotorLayer;
    // The motor's origin is 0.5 above the road. Raising the capsule by 1 - 0.5 puts its centre 1
    // above the road, so with a radius of 1 it just touches the surface.
    const auto capsule = motor.Add<CapsuleCollider>(kMotorRadius, kMotorLength, CapsuleCollider::Axis::Z,
                                                    kUp * (kMotorRadius - kOlderCarHeight));
    capsule->friction = capsule->bounciness = 0;

    const auto body = car.motorRigidBody = motor.Add<Rigidbody>();
    body->mass = 2;
    body->drag = car.groundDrag;
    body->gravityScale = 2;
    // Collisions cannot tip or turn the capsule. Its heading is left to the SplineHeading below,
    // which works from the projector.
    body->constraints = Constraints::FreezeRotation();

    const auto projector = motor.Add<SplineProjector>();
    projector->spline = spline;
    motor.Add<SplineHeading>(projector);
}

// Puts one trail behind each rear wheel, just above the road. The shared parent is returned, so a
// single reference covers both.
SceneObject& AddTyreMarks(SceneObject& model) {
    SceneObject& marks = model.AddChild("TyreMarks");
    for (const float side : {-1, 1})
        marks.AddChild("Mark", {side * kWheelPlace.x, 0.06f, -kWheelPlace.y})
            .Add<TrailRenderer>(
                TrailSettings{.time = 0.1f, .width = 0.4f, .color = palette::Ink.WithAlpha(0.25f), .isFlat = true});
    return marks;
}

void AddImpactEffects(CarBase& car, SceneObject& model) {
    car.groundSmashParticle = model.AddChild("LandingDust", kUp * 0.4f).Add<ParticleSystem>(LandingDust());
    car.carHitParticle = model.AddChild("HitSparks", kUp).Add<ParticleSystem>(CrashSparks());
    // Otherwise the sparks would fly as soon as the car appears, without a hit.
    car.carHitParticle->settings.playOnEnable = false;
}

/// Returns the model, which faces +z like any other.
SceneObject& AddBody(CarBase& car, CarLookBuilder& looks) {
    // The body lies along the spline, which runs from the finish to the start.
    car.carTransform = car.Object().AddChild("Body");
    // Lowered by the height of the car's object, so the model's origin is at road level and the
    // heights below count from the road.
    SceneObject& model = car.carTransform->AddChild("Model", -kUp * kOlderCarHeight);
    model.Rotate({0, 180, 0});
    // Must follow the line that sets carTransform.
    car.Object().Add<GridPose>(car);
    // Front left, front right, rear left, rear right. The probes start 1.2 above the road, so
    // there is room to cast down to it.
    for (const Vec2& corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}})
        car.groundSphereCastTransforms.emplace_back(
            model.AddChild("Probe", {corner.x * kWheelPlace.x, 1.2f, corner.y * kWheelPlace.y}));

    const CarModel parts = BuildCar(model);
    car.alignCarTransform = model.AddChild("StraightAhead");
    // Relies on BuildCar listing the front left wheel first and the front right second.
    car.tireFLParent = At(parts.wheels, 0).steer;
    car.tireFRParent = At(parts.wheels, 1).steer;
    car.tierMark = AddTyreMarks(model);
    AddImpactEffects(car, model);

    // Hands the model's parts to the look builder, which has none of its own until now.
    looks.bodyList = parts.bodies;
    looks.tiersList = parts.WheelAnchors();
    looks.stickers = parts.stickers;
    looks.underlights = parts.underglows;
    return model;
}

void AddTrigger(SceneObject& object) {
    // The centre is 0.8 - 0.5 = 0.3 above the car's object, so the box stands on the road and is
    // 1.6 high.
    object.Add<BoxCollider>(kTriggerSize, kUp * (kTriggerSize.y / 2 - kOlderCarHeight))->isTrigger = true;
}

template <class Car>
Ref<Car> AddCar(SceneObject& map, std::string name, Ref<Spline> spline, const char* tag) {
    SceneObject& object = map.AddChild(std::move(name));
    // What the finish line meets.
    AddTrigger(object);
    // Kinematic, so gravity and collisions do not move the root. Those act on the motor's own
    // body.
    object.Add<Rigidbody>()->isKinematic = true;

    const auto car = object.Add<Car>();
    car->maxSpeed = kMaxSpeed;
    // Includes the water, so a car over it still finds ground.
    car->groundLayer = course::kGround;
    AddMotor(*car, spline, tag);
    return car;
}

std::vector<std::shared_ptr<CarSO>> RivalProfiles(int city) {
    std::vector<std::shared_ptr<CarSO>> profiles;
    for (int step = 1; step <= kLevelsPerCity; ++step) {
        const auto profile = profiles.emplace_back(std::make_shared<CarSO>());
        // City 0 gives levels 1 to 5 and city 2 gives 11 to 15, so the ranges of two cities never
        // overlap. Body, tyres and engine share one level.
        profile->bodyLevel = profile->tierLevel = profile->engineLevel = city * kLevelsPerCity + step;
        profile->bodyMaterialIndex = {0};
        profile->carColors = RivalPaints();
    }
    return profiles;
}

// The pictures and the name go to the builder, while the place goes to the car itself.
void AddNameTag(EnemyCarVantor& car, EnemyBuilder& builder) {
    using namespace widgets;
    SceneObject& tag = car.Object().AddChild("NameTag", kUp * 2.1f);
    tag.Add<core::LookAtCamera>();
    SceneObject& canvas = WorldCanvas(tag, "Canvas", {520, 220}, 2.8f);
    // The half turn is on a child, so that it adds to the rotation that LookAtCamera gives the
    // tag.
    canvas.Rotate({0, 180, 0});
    builder.playerImage = Picture(canvas, "Avatar", {.x = -200, .y = 55, .size = 90}, "avatars/avatar_0");
    builder.countryImage = Picture(canvas, "Flag", {.x = -95, .y = 55, .width = 96, .height = 68}, "flags/flag_0");
    builder.nameTxt =
        Label(canvas, "Name", {.x = 115, .y = 55, .width = 290, .height = 100}, {.size = 84, .align = anchor::Left});
    car.placementTXT = Label(canvas, "Place", {.y = -55, .height = 110}, {.size = 104, .color = palette::Gold});
}

}  // namespace

Ref<PlayerCarVantor> AddOlderPlayerCar(SceneObject& map, Ref<Spline> spline) {
    const auto car = AddCar<PlayerCarVantor>(map, "PlayerCar", spline, kPlayerTag);
    car->motorRigidBody->Object().Add<DamageTrigger>();
    car->engineSound = merge::EngineControl::Instance();
    // The root has no tag, so this child offers a trigger of the same size that is tagged as the
    // player.
    SceneObject& collector = car->Object().AddChild("Collector");
    collector.tag = kPlayerTag;
    AddTrigger(collector);

    const auto builder = car->Object().Add<RacePlayerBuilder>();
    builder->EngineParticleList = ExhaustFlames();
    builder->carMats = GaragePaints();
    builder->defaultCarMats = StockPaints();

    // The flames and the shield below need the model that this returns.
    SceneObject& model = AddBody(*car, *builder);
    car->NOSParticle = AddNosFlames(model);
    car->ShieldParticle = AddShieldBubble(model);
    car->prfRocketBehavior = RocketTemplate();
    return car;
}

Ref<EnemyCarVantor> AddOlderRivalCar(SceneObject& map, Ref<Spline> spline, int city) {
    const auto car = AddCar<EnemyCarVantor>(map, "RivalCar", spline, kEnemyTag);
    // WireStandings later tells the player's marker from a rival's by this flag.
    car->isPlayer = false;
    // Leads from a motor, which is what others collide with, back to its car.
    car->motorRigidBody->Object().Add<EnemyMotorReference>()->enemyCarReference = car;

    const auto drivers = Configs::Load<race::RaceConfig>("RaceConfig");
    const auto builder = car->Object().Add<EnemyBuilder>();
    builder->enemies = RivalProfiles(city);
    builder->randomName = drivers->npcNames;
    builder->randomCountry = drivers->npcFlags;
    builder->randomPlayerImage = drivers->npcIcons;
    // No engine has level 0.
    builder->engineList = ExhaustFlames();
    // Puts an empty entry in front, so the level can serve as the index: the flames of level 1 are
    // at 1 and not at 0.
    builder->engineList.emplace(builder->engineList.begin());

    AddBody(*car, *builder);
    // Only valid after AddBody, which fills tiersList. Before it, the copy would be empty.
    car->selectedTiers = builder->tiersList;
    AddNameTag(*car, *builder);
    return car;
}

}  // namespace content
