#include "content/scenes/main/road/RoadScene.h"

#include "content/scenes/main/road/EndlessStreet.h"
#include "content/scenes/main/road/Overtakes.h"
#include "content/scenes/main/road/RoadCameras.h"
#include "content/scenes/main/road/ShowroomCar.h"
#include "content/sounds/Sounds.h"
#include "engine/render/ParticleSystem.h"
#include "merge/garage/CarControl.h"
#include "merge/road/EngineControl.h"

namespace content {
namespace {

/// Copies the x of another object.
class LaneFollower final : public Component {
public:
    explicit LaneFollower(Ref<SceneObject> leader) : _leader(leader) {}

private:
    void OnLateUpdate() override { Object().SetLocalPosition({_leader->Position().x, 0, 0}); }

    Ref<SceneObject> _leader;
};

Ref<ParticleSystem> AddWind(SceneObject& lane) {
    return lane.AddChild("Wind", {0, 2.2f, 16})
        .Add<ParticleSystem>(ParticleSettings{
            .sprite = Sprite::Load("particles/streak"),
            .playOnEnable = true,
            .loop = true,
            .rate = 12,
            .shape = {.kind = EmitterShape::Box, .direction = -kForward, .scale = {11, 3.6f, 6}},
            .lifetime = 0.6f,
            .speed = {36, 46},
            .size = {0.1f, 0.16f},
            .color = kWhite.WithAlpha(0.55f),
            .colorOverLife = Gradient::Fade(0.3f, 0.7f),
            .facing = ParticleFacing::Velocity,
            .stretch = 0.07f,
        });
}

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
    road.wind = AddWind(*road.lane);
    for (const Ref<SceneObject>& shown : AddOvertakes(root, road.car, *road.lane)) road.outdoors.push_back(shown);
    road.cameras = AddRoadCameras(root, *road.lane);
    AddEngineControl(root);
    return road;
}

}  // namespace content
