/*
 * Furnishes the road of the older race. AddTrackPieces is the schedule: it gives each piece a
 * distance along the course and an offset to the side, and the helpers place an object there and
 * add its collider, its game component and its look. Pick-ups, pads and balloons are triggers that
 * cars pass through, while cones, barrels and crates are rigid bodies. Things that can be hit are
 * grouped under one parent component, which holds the effect for the whole group.
 */
#include "content/scenes/legacy/race/TrackPieces.h"

#include "content/Palette.h"
#include "content/models/kit/MeshCache.h"
#include "content/models/kit/Solids.h"
#include "content/models/kit/WhenShown.h"
#include "content/models/world/Furniture.h"
#include "content/models/world/TrackEffects.h"
#include "content/scenes/legacy/race/Course.h"
#include "content/templates/race/ImpactParticles.h"
#include "content/widgets/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "legacy/race/track/ForceField.h"
#include "legacy/race/track/HitableObjectChild.h"
#include "legacy/race/track/HitableObjectParent.h"
#include "legacy/race/track/PowerUpCollectable.h"

namespace content {
namespace {

using furniture::Pad;
using legacy::HitableObjectChild;
using legacy::HitableObjectParent;
using legacy::PowerUpType;

/// The middles of the outer lanes.
constexpr float kLeftLane = -4.8f;
constexpr float kRightLane = 4.8f;

// Call this once the object is in its final place, because its position is captured here as home.
// Each pose is counted from home, so nothing drifts: a quarter of the way through it is 0.2 above,
// at three quarters 0.2 below, and at the end back home, which makes the loop seamless.
void AddBobbing(SceneObject& object) {
    const auto pose = [&object, home = object.LocalPosition()](float progress) {
        object.SetLocalPosition(home + kUp * (0.2f * std::sin(2 * kPi * progress)));
    };
    object.Add<Animator>()->AddState({.name = "Bob", .duration = 1.2f, .loops = true, .pose = pose});
}

// Pick-ups

struct PickUpKind {
    const char* name;
    PowerUpType type;
    const char* icon;
    Color glow;
};

constexpr PickUpKind kCoin{"CoinPickUp", PowerUpType::Money, "icons/coin", palette::Gold};
constexpr PickUpKind kNos{"NosPickUp", PowerUpType::NOS, "icons/nitro", palette::Cyan};
constexpr PickUpKind kShield{"ShieldPickUp", PowerUpType::Shield, "icons/shield", palette::Mint};
constexpr PickUpKind kRocket{"RocketPickUp", PowerUpType::Rocket, "icons/rocket", palette::Orange};

void AddPickUp(SceneObject& parent, const PickUpKind& kind, float distance, float side) {
    SceneObject& object = course::Place(parent, kind.name, distance, {side, 1.6f});
    object.Add<SphereCollider>(1.5f)->isTrigger = true;
    object.Add<legacy::PowerUpCollectable>()->powerUpType = kind.type;

    // Only this child bobs. The trigger sits on the parent and stays still, so the reach of the
    // pick-up does not change with the animation.
    SceneObject& look = object.AddChild("Look");
    AddBobbing(look);
    SceneObject& canvas = widgets::WorldCanvas(look, "Canvas", {400, 400}, 4.4f);
    widgets::Picture(canvas, "Glow", {}, "effects/glow", {.color = kind.glow});
    widgets::Picture(canvas, "Icon", {.size = 230}, kind.icon);
}

// Pads

struct FieldKind {
    const char* name;
    Pad pad;
    /// For a driver who faces +z.
    Vec3 direction;
    float strength;
    // Set for the pads that hinder the driver, by braking or by pushing sideways.
    bool isBad;
};

constexpr FieldKind kSpeedField{"SpeedField", Pad::Speed, kForward, 420, false};
// The strength stays positive here too; the direction alone makes this field push backwards.
constexpr FieldKind kSlowField{"SlowField", Pad::Slow, {0, 0, -1}, 300, true};
constexpr FieldKind kSideField{"SideField", Pad::Side, kRight, 220, true};

void AddField(SceneObject& parent, const FieldKind& kind, float distance, float side) {
    SceneObject& object = course::Place(parent, kind.name, distance, {side, 0});
    // The trigger is 1 unit narrower than the pad, so a car that merely grazes the edge does not
    // set it off. It is 2 high and centred at 1, so it reaches from the road up to 2.
    object.Add<BoxCollider>(Vec3{furniture::kPadSize.x - 1, 2, furniture::kPadSize.y}, kUp)->isTrigger = true;
    const auto field = object.Add<legacy::ForceField>();
    field->isBad = kind.isBad;
    field->forceStrength = kind.strength;
    // The direction is handed over as a child that lies one unit from the pad's origin, so it
    // turns along with the pad.
    field->directionTransform = object.AddChild("Direction", kind.direction);

    // Scrolling changes the material itself, so each pad works on its own one and leaves other
    // users of the look alone.
    const MaterialPtr arrows = furniture::AddPad(object.AddChild("Look"), kind.pad)->OwnMaterial();
    const auto scroll = [arrows, rest = arrows->GetVector("_EmissionMap_ST")](float progress) {
        // The last component of an _ST vector is the vertical offset. It falls by one whole tile
        // in each loop, for example by 0.5 after 0.3 s, so a repeating texture shows no jump when
        // the loop restarts.
        arrows->SetVector("_EmissionMap_ST", rest - Vec4(0, 0, 0, progress));
    };
    object.Add<Animator>()->AddState({.name = "Scroll", .duration = 0.6f, .loops = true, .pose = scroll});
}

// Things to knock over

void AddLoosePieces(SceneObject& group, const MeshPtr& mesh, Vec3 size, const std::vector<Vec3>& places) {
    for (const Vec3& place : places) {
        SceneObject& object = group.AddChild("Piece", place);
        object.Add<MeshRenderer>(mesh);
        // The models stand on their origin, so the box is raised by half its height to rest on the
        // road as well.
        object.Add<BoxCollider>(size, kUp * (size.y / 2));
        const auto body = object.Add<Rigidbody>();
        body->mass = 0.15f;
        // The pieces are light enough to fly off at a touch, and triple gravity brings them down
        // again quickly.
        body->gravityScale = 3;
        const auto piece = object.Add<HitableObjectChild>();
        // Both flags are set, unlike for the balloons, which set only the player's.
        piece->justPlayer = piece->justEnemy = true;
    }

    const auto parent = group.Add<HitableObjectParent>();
    parent->enableParticle = true;
    parent->particleTransform = group.AddChild("Hits", kUp);
    // The pieces share this one star effect, which starts hidden.
    parent->prtcl = AddHidden(group, "Stars").Add<ParticleSystem>(CrashStars());
}

void AddCones(SceneObject& parent, float distance, float side) {
    // The colliders are a fifth narrower than the cones but just as high. The middle cone stands 1
    // unit nearer to the oncoming driver than its neighbours.
    AddLoosePieces(course::Place(parent, "Cones", distance, {side, 0}), furniture::TrafficCone(),
                   furniture::kConeSize * Vec3(0.8f, 1, 0.8f), {{-1.5f, 0, 1}, {0, 0, 0}, {1.5f, 0, 1}});
}

void AddBarrels(SceneObject& parent, float distance, float side) {
    AddLoosePieces(course::Place(parent, "Barrels", distance, {side, 0}), furniture::Barrel(),
                   furniture::kBarrelSize * Vec3(0.9f, 1, 0.9f), {{-0.9f, 0, 0}, {0.9f, 0, 0.4f}});
}

void AddCrates(SceneObject& parent, float distance, float side) {
    // The third crate lies on top of the other two. The gap of 0.01 keeps their colliders from
    // overlapping at the start, which the physics would resolve by pushing the stack apart.
    AddLoosePieces(course::Place(parent, "Crates", distance, {side, 0}), furniture::Crate(), furniture::kCrateSize,
                   {{-0.9f, 0, 0}, {0.9f, 0, 0}, {0, furniture::kCrateSize.y + 0.01f, 0}});
}

/// Tied to the ground at the origin.
Shape Balloon() {
    // The stretched sphere reaches from about 0.97 to 3.04, so the string, which ends at 1, just
    // enters it and leaves no gap.
    Shape balloon = Sphere(0.9f).Scale({1, 1.15f, 1}).Move(kUp * 2.0f).Paint({.color = kWhite, .gloss = 1});
    return balloon.Add(Rod({}, kUp, 0.03f).Paint({.color = kWhite, .tint = 0}));
}

// Local space makes the pieces follow the camera that carries them; otherwise a fast car would
// leave them behind at once.
ParticleSettings ConfettiOnTheLens() {
    return {.sprite = Sprite::Load("particles/confetti"),
            .duration = 0.1f,
            .bursts = {{70}},
            .shape = {EmitterShape::Circle, 0.4f},
            .space = ParticleSpace::Local,
            .lifetime = {0.8f, 1.4f},
            .speed = {2, 9},
            .size = {0.15f, 0.28f},
            .rotation = {0, 360},
            .color = Gradient::OneOf({palette::Gold, palette::Red, palette::Cyan, palette::Pink}),
            .gravity = 4,
            .drag = 3,
            .colorOverLife = Gradient::Fade(0, 0.7f),
            .tumble = 1.5f};
}

/// A row across the road, which only the player can burst.
void AddBalloons(SceneObject& parent, float distance) {
    SceneObject& group = course::Place(parent, "Balloons", distance);
    const Color colors[] = {palette::Red, palette::Gold, palette::Cyan, palette::Pink, palette::Green};
    for (int i = 0; i < Count(colors); ++i) {
        // Subtracting 2 centres the five balloons on the road, at -6.4, -3.2, 0, 3.2 and 6.4. With
        // another number of colours this middle index has to change too.
        SceneObject& object = group.AddChild("Balloon", kRight * (3.2f * static_cast<float>(i - 2)));
        object.Add<MeshRenderer>(Cached<Balloon>(), Material::Create({.name = "Balloon", .color = At(colors, i)}));
        // The trigger is centred below the middle of the balloon and spans 0.6 to 2.6, which
        // brings it down to the height of a car.
        object.Add<SphereCollider>(1.0f, kUp * 1.6f)->isTrigger = true;
        const auto piece = object.Add<HitableObjectChild>();
        piece->closeYourSelf = piece->isTrigger = piece->justPlayer = true;
    }

    const auto balloons = group.Add<HitableObjectParent>();
    balloons->enableCameraStack = true;
    balloons->stackCam = group.AddChild("ConfettiCamera").Add<Camera>();
    balloons->stackCam->isOverlay = true;
    // This overlay camera draws nothing but the confetti. The emitter below must be on the same
    // layer, or the camera would leave it out.
    balloons->stackCam->cullingMask = MaskOf(kConfettiLayer);
    SceneObject& confetti = balloons->stackCam->Object().AddChild("Confetti", kForward * 6.0f);
    confetti.layer = kConfettiLayer;
    balloons->prtcl = confetti.Add<ParticleSystem>(ConfettiOnTheLens());
}

}  // namespace

void AddTrackPieces(SceneObject& map) {
    SceneObject& pieces = map.AddChild("Pieces");
    for (const float distance : {150, 165, 180}) AddPickUp(pieces, kCoin, distance, 0);
    AddCones(pieces, 240, kRightLane);
    AddField(pieces, kSlowField, 300, kLeftLane);
    AddPickUp(pieces, kRocket, 360, kRightLane);
    AddField(pieces, kSpeedField, 440, kLeftLane);
    AddPickUp(pieces, kNos, 650, kLeftLane);
    AddBarrels(pieces, 740, kRightLane);
    AddCones(pieces, 820, kLeftLane);
    AddPickUp(pieces, kShield, 920, kLeftLane);
    // This pad and the next count from the start of the causeway, so they stay on it if the course
    // is changed. The other distances here are fixed and would have to be adjusted by hand.
    AddField(pieces, kSideField, course::kCausewayFrom + 50, kRightLane);
    AddField(pieces, kSlowField, course::kCausewayFrom + 100, kLeftLane);
    AddPickUp(pieces, kRocket, 1190, kLeftLane);
    AddCrates(pieces, 1270, kRightLane);
    AddField(pieces, kSpeedField, 1340, 0);
    AddPickUp(pieces, kNos, 1410, kRightLane);
    AddBalloons(pieces, 1500);
}

}  // namespace content
