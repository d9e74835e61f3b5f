/*
 * Assembles the showroom car: a rig on a rotator, its animator, its particle effects and the lists
 * that `CarControl` works with. Each animator state yields a pose for its progress from 0 to 1,
 * and that pose goes through one shared `WheelieLayer`, which adds the current wheelie and writes
 * the result to the rig. The wheelie runs on the layer's own clock, so it outlasts a state that
 * cuts in. The rig must exist before the animator and the lists of parts, because both are taken
 * from it.
 */
#include "content/scenes/main/road/ShowroomCar.h"

#include "content/Palette.h"
#include "content/models/cars/CarFlames.h"
#include "content/models/cars/CarPaints.h"
#include "content/models/cars/Silhouette.h"
#include "content/scenes/main/road/CarUpgrade.h"
#include "engine/render/ParticleSystem.h"
#include "merge/garage/CarControl.h"

namespace content {
namespace {

using Pose = CarRig::Pose;

constexpr float kSwerveSeconds = 1.04f;
constexpr float kShowOffSeconds = 1.4f;
constexpr float kWheelieSeconds = 3.9f;

/// Out into the other lane and straight again; `side` is 1 for the right.
Pose Swerve(float side, float t) {
    // At 18% of a move to the right the yaw is 13 degrees and the lean -5. At 80% the curve is at
    // -0.2, so the car steers back with a yaw of -2.6 before it straightens.
    static const Curve turn{{0, 0}, {0.18f, 1}, {0.8f, -0.2f}, {1, 0}};
    return {.yaw = 13 * side * turn.Evaluate(t), .lean = -5 * side * turn.Evaluate(t)};
}

/// Hops, and turns for a moment to show its side, where new wheels can be seen.
Pose ShowOff(float t) {
    static const Curve turn{{0, 0}, {0.08f, 0}, {0.35f, 38}, {0.65f, 38}, {1, 0}};
    // The hop keeps its own length inside the move: `t` is turned into seconds, then into the
    // hop's progress, and the clamp holds the hop's last pose once it is over.
    Pose pose = Hop(Clamp01(t * kShowOffSeconds / kHopSeconds));
    pose.yaw = turn.Evaluate(t);
    return pose;
}

// The nose peaks at 24 degrees a tenth of the way in, after 0.39 s, comes down at 0.88 and bounces
// to 3 degrees at 0.92.
Pose Wheelie(float t) {
    static const Curve nose{{0, 0}, {0.1f, 24}, {0.3f, 19}, {0.5f, 23}, {0.78f, 19}, {0.88f, 0}, {0.92f, 3}, {1, 0}};
    const float degrees = nose.Evaluate(t);
    // Sway and lift scale with the nose's angle, so both fade out as it lands. At 24 degrees the
    // sway is at most 2.88 degrees either way, in three full swings over the whole move, and the
    // lift is 0.168.
    return {.yaw = degrees * 0.12f * std::sin(6 * kPi * t), .wheelie = degrees, .lift = degrees * 0.007f};
}

/// Sparks off the tail and a roar of flame, while the nose is up.
Ref<ParticleSystem> AddNitro(SceneObject& car) {
    const ParticleSettings blaze{
        .sprite = Sprite::Load("particles/flame"),
        .loop = true,
        .rate = 70,
        .shape = {.kind = EmitterShape::Box, .angle = 7, .direction = {0, 0.1f, -1}, .scale = {1.3f, 0.1f, 0.1f}},
        .space = ParticleSpace::Local,
        .lifetime = {0.18f, 0.3f},
        .speed = {7, 11},
        .size = {0.45f, 0.8f},
        .colorOverLife = Gradient::Of({{0, kWhite}, {0.3f, palette::Cyan}, {1, palette::Blue.WithAlpha(0)}}),
        .facing = ParticleFacing::Velocity,
        .aspect = 1.4f,
    };
    const ParticleSettings sparks{
        .sprite = Sprite::Load("particles/streak"),
        .loop = true,
        .rate = 60,
        .shape = {.kind = EmitterShape::Box, .angle = 32, .direction = {0, 0.4f, -1}, .scale = {1.8f, 0, 0.1f}},
        .lifetime = {0.25f, 0.45f},
        .speed = {6, 12},
        .size = {0.1f, 0.18f},
        .color = Gradient(palette::Gold, palette::Cream),
        .gravity = 14,
        .facing = ParticleFacing::Velocity,
        .stretch = 0.04f,
    };
    SceneObject& nitro = car.AddChild("Nitro", {0, 0.2f, -2.3f});
    // The sparks hang below the object of the flames, so the one system returned here starts and
    // stops both.
    nitro.AddChild("Sparks").Add<ParticleSystem>(sparks);
    return nitro.Add<ParticleSystem>(blaze);
}

/// Lays a wheelie over the rig's pose, so that the nose stays up when a swerve or a new part cuts in.
class WheelieLayer final : public Component {
public:
    WheelieLayer(Ref<CarRig> rig, Ref<ParticleSystem> nitro) : _rig(rig), _nitro(nitro) {}

    /// The animator also shows a state at 1 when it is cut short, which must not end the wheelie.
    void Follow(float progress) {
        // Works the start time back from the progress, so that `ShowOver` arrives at the same
        // point: at 0.5 the start lies 1.95 s ago. When another state takes over, the start time
        // stays put and the wheelie runs on.
        if (progress < 1) _startTime = Time::Now() - progress * kWheelieSeconds;
    }

    void ShowOver(Pose pose) const {
        const Pose wheelie = Wheelie(Clamp01(static_cast<float>(Time::Now() - _startTime) / kWheelieSeconds));
        // Yaw and lift add up, but the wheelie's angle replaces the one in `pose`, so an angle set
        // by a state would be lost.
        pose.yaw += wheelie.yaw;
        pose.lift += wheelie.lift;
        pose.wheelie = wheelie.wheelie;
        _rig->pose = pose;

        // The limit of 5 degrees lies above the 3 of the landing bounce, so the flames don't
        // relight on it. Comparing with `IsPlaying` keeps `Play` and `Stop` to the moments of
        // change.
        const bool isNoseUp = pose.wheelie > 5;
        if (isNoseUp != _nitro->IsPlaying()) isNoseUp ? _nitro->Play() : _nitro->Stop();
    }

private:
    Ref<CarRig> _rig;
    Ref<ParticleSystem> _nitro;
    // One full wheelie in the past, so a clock at 0 gives progress 1 and an angle of 0: the car
    // starts with its nose down.
    double _startTime = -kWheelieSeconds;
};

Ref<Animator> AddAnimator(Ref<CarRig> rig) {
    const auto wheelie = rig->Object().Add<WheelieLayer>(rig, AddNitro(rig->Object()));
    // Wraps a pose function so that its result reaches the rig by way of the layer. Both lambdas
    // capture by value, because the animator keeps the function after `AddAnimator` returns.
    const auto showing = [=](std::function<Pose(float)> poseAt) {
        return [=](float t) { wheelie->ShowOver(poseAt(t)); };
    };
    const Ref<Animator> animator = rig->Object().Add<Animator>();
    // Adds a state that plays once, is named after its trigger and falls back to "Drive".
    const auto addMove = [&](const char* trigger, float seconds, std::function<Pose(float)> poseAt) {
        animator->AddState(
            {.name = trigger, .duration = seconds, .pose = showing(poseAt), .trigger = trigger, .next = "Drive"});
    };
    animator->AddState({.name = "Drive", .loops = true, .pose = showing([](float) { return Pose{}; })});
    animator->AddState({.name = "Parked",
                        .loops = true,
                        .pose = showing([](float) { return Pose{.driving = 0}; }),
                        .flag = "CarStop",
                        .next = "Drive"});
    addMove("Powerup", kShowOffSeconds, ShowOff);
    // The pose itself is neutral, as this state only sets the layer's clock. `ShowOver` takes the
    // pose as its argument, so `Follow` has run before the wheelie is worked out.
    addMove("Sahlanma", kWheelieSeconds, [wheelie](float t) {
        wheelie->Follow(t);
        return Pose{};
    });
    addMove("OvertakeLeft", kSwerveSeconds, [](float t) { return Swerve(-1, t); });
    addMove("OvertakeRight", kSwerveSeconds, [](float t) { return Swerve(1, t); });
    return animator;
}

/// Marks that the rear tyres leave on the road, and a little dust.
Ref<ParticleSystem> AddTyreTracks(SceneObject& car) {
    // At 14 units a second for 0.4 s, the marks reach about 5.6 units behind each tyre.
    const ParticleSettings mark{
        .sprite = Sprite::Load("particles/soft"),
        .playOnEnable = true,
        .loop = true,
        .rate = 45,
        .shape = {.direction = -kForward},
        .lifetime = 0.4f,
        .speed = 14,
        .size = 0.55f,
        .color = palette::Ink.WithAlpha(0.11f),
        .colorOverLife = Gradient::Fade(0, 0.2f),
        .facing = ParticleFacing::Ground,
        .aspect = 2.6f,
    };
    const ParticleSettings dust{
        .sprite = Sprite::Load("particles/smoke"),
        .playOnEnable = true,
        .loop = true,
        .rate = 9,
        .shape = {.angle = 8, .direction = {0, 0.1f, -1}},
        .lifetime = {0.3f, 0.45f},
        .speed = {5, 7},
        .size = {0.5f, 0.8f},
        .rotation = {0, 360},
        .color = kWhite.WithAlpha(0.25f),
        .colorOverLife = Gradient::Fade(0.15f, 0.3f),
        .sizeOverLife = {{0, 0.4f}, {1, 1}},
    };
    SceneObject& tracks = car.AddChild("TyreTracks", {0, 0.03f, -kAxleZ - 0.4f});
    for (const float x : {-kWheelX, kWheelX}) {
        SceneObject& tyre = tracks.AddChild("Mark", kRight * x);
        tyre.Add<ParticleSystem>(mark);
        tyre.AddChild("Dust", kUp * 0.2f).Add<ParticleSystem>(dust);
    }
    // It emits nothing itself, and starts and stops those below it.
    return tracks.Add<ParticleSystem>(ParticleSettings{.playOnEnable = true, .loop = true});
}

}  // namespace

Ref<merge::CarControl> AddShowroomCar(SceneObject& parent) {
    SceneObject& root = parent.AddChild("ShowroomCar");
    const auto car = root.Add<merge::CarControl>();
    // The rig, the tyre tracks and the upgrade burst are all put on the rotator, so they turn with
    // it.
    car->garageRotator = root.AddChild("Rotator");
    const Ref<CarRig> rig = car->garageRotator->Add<CarRig>();

    const CarModel& model = rig->Model();
    car->bodyList = model.bodies;
    car->tiersList = model.WheelAnchors();
    car->stickers = model.stickers;
    car->underlights = model.underglows;
    car->carMats = GaragePaints();
    car->defaultCarMats = StockPaints();
    car->EngineParticleList = ExhaustFlames();
    car->engineUpgradeParticle = ExhaustBackfire();

    car->anim = AddAnimator(rig);
    car->prtclLastik = AddTyreTracks(*car->garageRotator);
    const UpgradeBurst burst = AddUpgradeBurst(*car->garageRotator);
    car->upgradeParticle = burst.effect;
    car->upgradeParticleMaterial = burst.pictures->Object();
    return car;
}

}  // namespace content
