/*
 * Assembles a race car as a root object, which carries the controller, the trigger box and the
 * kinematic body, and a View child, under which the model is built. The order of steps matters:
 * AddController sets car->view, which the body view, the wheel views and the effects all read, and
 * the model must exist before its parts can be handed out. The driver sets a flag on the body view
 * and decides the last step, which adds speed streaks for the player or a brain for the computer.
 */
#include "content/templates/race/RaceCar.h"

#include "content/models/cars/CarBuilder.h"
#include "content/scenes/race/Hazards.h"
#include "content/templates/race/RaceCarEffects.h"
#include "core/assets/AIConfig.h"
#include "engine/config/Configs.h"
#include "engine/physics/Physics.h"
#include "race/car/RaceCarBodyView.h"
#include "race/car/RaceCarConfig.h"
#include "race/car/RaceCarController.h"
#include "race/car/RaceCarView.h"
#include "race/car/RaceCarWheelView.h"
#include "race/driving/AIBrain.h"

namespace content {
namespace {

using namespace race;

// Width, height and length. The trigger box and both marker points derive from it: Front sits at z
// = 2.2 and Behind at z = -1.1.
constexpr Vec3 kCarSize{2.1f, 1.3f, 4.4f};

/// Swings a car's shadow with the car, while it stays on the road under a jump.
class TurnsWith final : public Component {
public:
    explicit TurnsWith(Ref<SceneObject> sibling) : _sibling(sibling) {}

private:
    // Only the rotation is copied, so the position stays under the control of the parent. The copy
    // is local, which matches the sibling because both hang from the car's root.
    void OnLateUpdate() override { Object().SetLocalRotation(_sibling->LocalRotation()); }

    Ref<SceneObject> _sibling;
};

Ref<RaceCarController> AddController(SceneObject& root) {
    const auto car = root.Add<RaceCarController>();
    car->config = Configs::Load<RaceCarConfig>("RaceCarConfig");
    car->transformCached = root;
    car->frontTransform = root.AddChild("Front", {0, kCarSize.y / 2, kCarSize.z / 2});
    // A contact is seen a step late, by when a nose that ran into the tail is some way past it.
    car->behindTransform = root.AddChild("Behind", {0, kCarSize.y / 2, -kCarSize.z / 4});
    // Raised by half its height, 0.65, the box stands with its underside at the root's origin.
    car->carCollider = root.Add<BoxCollider>(kCarSize, kUp * (kCarSize.y / 2));
    // A trigger reports overlaps without pushing back, and a kinematic body is not moved by
    // forces, so the car's motion is left to code.
    car->carCollider->isTrigger = true;
    root.Add<Rigidbody>()->isKinematic = true;

    SceneObject& view = root.AddChild("View");
    car->view = view.Add<RaceCarView>();
    car->view->_car = car;
    car->view->transformCached = view;
    return car;
}

void AddBodyView(Ref<RaceCarController> car, const CarModel& model, DrivenBy driver) {
    const auto body = model.chassis->Add<RaceCarBodyView>();
    body->_car = car;
    body->_carView = car->view;
    body->_transformCached = model.chassis;
    body->_isPlayer = driver == DrivenBy::Player;
    body->_carViews = model.bodyRenderers;
    // The order of model.wheels counts here: left front, right front, left back, right back.
    body->_wheelLF = model.wheels[0].spin->Children();
    body->_wheelRF = model.wheels[1].spin->Children();
    body->_wheelLB = model.wheels[2].spin->Children();
    body->_wheelRB = model.wheels[3].spin->Children();
    // The first sticker and the first underglow are left out of the view's lists, so each list in
    // the model must hold at least one entry.
    body->_decalsViews.assign(model.stickers.begin() + 1, model.stickers.end());
    body->_underLightView.assign(model.underglows.begin() + 1, model.underglows.end());
}

void AddWheelView(Ref<RaceCarController> car, const WheelMount& mount) {
    const auto wheel = mount.steer->Add<RaceCarWheelView>();
    wheel->_car = car;
    wheel->_carView = car->view;
    wheel->_tiltPivot = mount.steer;
    wheel->_spinPivot = mount.spin;
    // Only the front wheels may turn sideways; the rear ones just spin and tilt.
    wheel->allowSideRotation = mount.isFront;
}

// The underglows go under the View and follow it, while the ground shadow goes under the root,
// where a lift of the View does not reach it. Keep::Local keeps their local offsets, which fit as
// long as the new parent's origin matches the one they were modelled around.
void LeaveShadowOnRoad(const RaceCarController& car, const CarModel& model) {
    for (const Ref<SceneObject>& glow : model.underglows) glow->SetParent(car.view->transformCached, Keep::Local);
    model.ground->SetParent(car.transformCached, Keep::Local);
    model.ground->Add<TurnsWith>(car.view->transformCached);
}

}  // namespace

Ref<RaceCarController> AddRaceCar(std::string name, DrivenBy driver) {
    SceneObject& root = SceneObject::Create(std::move(name));
    const Ref<RaceCarController> car = AddController(root);

    const CarModel model = BuildCar(*car->view->transformCached);
    AddBodyView(car, model, driver);
    for (const WheelMount& mount : model.wheels) AddWheelView(car, mount);
    LeaveShadowOnRoad(*car, model);

    AddCarLights(*car);
    AddJumpEffects(*car);
    AddBoosterEffects(*car);
    if (driver == DrivenBy::Player) {
        AddSpeedStreaks(*car);
    } else {
        const auto brain = root.Add<AIBrain>();
        brain->_car = car;
        brain->_config = Configs::Load<core::AIConfig>("AIConfig");
    }
    return car;
}

}  // namespace content
