/*
 * Assembles the 3D scene under one root and returns the parts that other code needs to reach. The
 * order matters: the car comes first because the lane follows its rotator, and the wind, rival
 * signs and cameras are then attached to that lane.
 */
#include "content/scenes/main/road/RoadScene.h"

#include "content/scenes/main/road/EndlessStreet.h"
#include "content/scenes/main/road/Overtakes.h"
#include "content/scenes/main/road/RoadCameras.h"
#include "content/scenes/main/road/ShowroomCar.h"
#include "content/scenes/main/road/Wind.h"
#include "content/sounds/Sounds.h"
#include "merge/garage/CarControl.h"
#include "merge/road/EngineControl.h"

namespace content {
namespace {

/// Copies the x of another object.
class LaneFollower final : public Component {
public:
    explicit LaneFollower(Ref<SceneObject> leader) : _leader(leader) {}

private:
    // Takes only x, so height, depth and rotation of the leader never reach what follows the lane.
    // A world x is written as a local one, which agrees as long as the root stays unmoved.
    void OnLateUpdate() override { Object().SetLocalPosition({_leader->Position().x, 0, 0}); }

    Ref<SceneObject> _leader;
};

void AddEngineControl(SceneObject& parent) {
    SceneObject& object = parent.AddChild("EngineControl");
    const auto control = object.Add<merge::EngineControl>();
    control->engines = {AddEngineSound(object)};
    control->masterVolume = 0.7f;
    control->rpm = 2500;
}

}  // namespace

RoadScene AddRoadScene() {
    SceneObject& root = SceneObject::Create("Road");
    RoadScene road;
    road.outdoors = AddEndlessStreet(root);
    road.car = AddShowroomCar(root);
    road.lane = root.AddChild("Lane");
    road.lane->Add<LaneFollower>(road.car->garageRotator);
    road.wind = AddWind(*road.lane, {0, 2.2f, 16});
    AddOvertakes(root, road.car, *road.lane);
    // The cameras follow the lane rather than the car, so turning the car doesn't swing the view.
    road.cameras = AddRoadCameras(root, *road.lane);
    AddEngineControl(root);
    return road;
}

}  // namespace content
