/*
 * Builds the workshop around the tutorial car and hands back the two things the scene needs later:
 * the exit door and a function that sends the car out. The street and the car are made up front,
 * and that function keeps references to both. The car's control holds the upgrade levels, its
 * animator answers the upgrade trigger with a hop, and the rig's pose is what both the hop and the
 * drive out write to.
 */
#include "content/scenes/tutorial/TutorialWorkshop.h"

#include "content/models/cars/CarFlames.h"
#include "content/models/workshop/Workshop.h"
#include "content/models/world/Street.h"
#include "content/models/world/Weather.h"
#include "content/scenes/main/road/CarUpgrade.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tween.h"
#include "merge/garage/CarParts.h"
#include "merge/road/CameraManager.h"
#include "tutorial/TuttorialCarControl.h"
#include "tutorial/TuttorialController.h"

namespace content {
namespace {

using tutorial::TuttorialCarControl;

constexpr int kFirstCity = 0;
/// On its turntable the car shows its nose to the camera, which has the door in view behind it.
constexpr float kShowYaw = 104;

void AddViewpoint(SceneObject& rig, const char* name, Vec3 from, Vec3 at, int priority) {
    SceneObject& object = rig.AddChild(name, from);
    object.LookAt(at);
    const auto camera = object.Add<VirtualCamera>();
    camera->priority = priority;
    camera->fieldOfView = 62;
    // Lifts the car clear of the board.
    camera->lensShift = {0, 0.19f};
}

// The brain sits beside the real camera, while the viewpoints hang under a rig of their own. The
// main view outranks the leaving one, 11 to 10.
void AddCameras(SceneObject& parent) {
    SceneObject& view = parent.AddChild("MainCamera");
    view.Add<Camera>();
    SceneObject& rig = parent.AddChild("Cameras");
    rig.Add<merge::CameraManager>()->Brain = view.Add<CameraBrain>();
    AddViewpoint(rig, "CM_MainCamera", {4.6f, 3.0f, -7.6f}, {0, 0.7f, 0}, 11);
    AddViewpoint(rig, tutorial::TuttorialController::kLeavingCamera, {0.6f, 2.4f, -4}, {0, 1.2f, 8}, 10);
}

/// What the open door shows. It is hidden until then.
SceneObject& AddStreet(SceneObject& parent) {
    // The half block means that a block centred on its origin begins one unit beyond
    // `kWorkshopMax.z`.
    SceneObject& outside = parent.AddChild("Outside", {0, -0.16f, kWorkshopMax.z + 1 + kBlockLength / 2});
    outside.SetActive(false);
    const Street& street = StreetOfCity(kFirstCity);
    // Road and barriers repeat on each stretch, while the scenery is picked by the stretch's
    // index.
    for (int i = 0; i < kStreetStretches; ++i)
        for (const MeshPtr& mesh : {street.road, street.barriers, At(street.scenery, i)})
            outside.AddChild("Block", kForward * (i * kBlockLength)).Add<MeshRenderer>(mesh);
    return outside;
}

/// A body hides the engine, so it also shows in flames from the pipes of whichever body the car has.
void LightExhausts(const TuttorialCarControl& car) {
    const SceneObject& body = *AtOrNearest(car.bodyList, car.bodyLevel);
    // At engine level 0 there are no flames. A body that already has particles is left alone, so
    // repeated upgrades don't pile up flames on the same pipes.
    if (car.engineLevel > 0 && !body.GetInChildren<ParticleSystem>())
        merge::car_parts::AttachToExhausts(body, ExhaustFlame(1));
}

/// The car stands still, and hops in a shower of stars at each upgrade.
void AddAnimator(Ref<CarRig> rig, Ref<TuttorialCarControl> car) {
    const UpgradeBurst burst = AddUpgradeBurst(rig->Object());
    // Only the burst's effect is played here, so its pictures stay hidden.
    burst.pictures->Object().SetActive(false);
    const auto hop = [rig, car, effect = burst.effect, last = 1.0f](float t) mutable {
        // Time that runs backwards marks a new hop. With calls at 0, 0.5, 0.9 and then 0 again,
        // the first and last count as beginnings: 0 is below the initial 1, and later below 0.9.
        // `last` lives in the lambda from call to call, hence `mutable`.
        const bool hasJustBegun = t < std::exchange(last, t);
        if (hasJustBegun) {
            effect->Play();
            LightExhausts(*car);
        }
        // Just these two fields are copied, so a hop leaves the rest of the rig's pose as it was.
        const CarRig::Pose pose = Hop(t);
        rig->pose.lift = pose.lift;
        rig->pose.squash = pose.squash;
    };
    const auto animator = rig->Object().Add<Animator>();
    // Writes nothing to the rig, so a pose set elsewhere, as in `DriveOut`, lasts while this state
    // plays.
    animator->AddState({.name = "Parked", .loops = true, .pose = [](float) {}});
    animator->AddState({.name = "Upgrade",
                        .duration = kHopSeconds,
                        .pose = hop,
                        .trigger = TuttorialCarControl::kUpgradeTrigger,
                        .next = "Parked"});
}

Ref<CarRig> AddCar(SceneObject& parent) {
    SceneObject& root = parent.AddChild("StarterCar");
    root.SetLocalRotation(Euler(0, kShowYaw, 0));
    const auto rig = root.Add<CarRig>();
    rig->Park();
    Dress(rig->Model(), {.body = 0, .wheels = 0});

    const auto control = root.Add<TuttorialCarControl>();
    // These come from the rig's own model, so the control's levels index the very bodies that
    // `LightExhausts` looks up.
    control->bodyList = rig->Model().bodies;
    control->tiersList = rig->Model().WheelAnchors();
    AddAnimator(rig, control);
    return rig;
}

void DriveOut(Ref<CarRig> car) {
    // The turn must come first: the move runs along Z, and at `kShowYaw` the car would slide out
    // almost sideways. Turn and move take 0.7 and 1 second. The call between them replaces the
    // whole pose, which also drops any lift or squash left by a hop.
    tween::Sequence(car)
        .Append(tween::LocalRotate(car, {}, 0.7f).Ease(Ease::InOutQuad))
        .Call([car] { car->pose = {.wheelie = 9, .driving = 1}; })
        .Append(tween::Move(car, tween::Axis::Z, kWorkshopMax.z + 2, 1).Ease(Ease::InQuad));
}

}  // namespace

TutorialWorkshop AddTutorialWorkshop() {
    ApplyCityAtmosphere(kFirstCity);
    // Set after the city's atmosphere, so that the workshop's lighting has the last word.
    RenderSettings::Current().lighting = kWorkshopLighting;

    SceneObject& root = SceneObject::Create("Workshop");
    const Workshop workshop = BuildWorkshop(root);
    AddCameras(root);
    const Ref<SceneObject> street = AddStreet(root);
    const Ref<CarRig> car = AddCar(root);
    return {.door = workshop.exitDoor, .driveOut = [street, car] {
                // The street has to be showing before the car sets off towards it.
                street->SetActive(true);
                DriveOut(car);
            }};
}

}  // namespace content
