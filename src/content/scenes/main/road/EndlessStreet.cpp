#include "content/scenes/main/road/EndlessStreet.h"

#include "content/models/kit/WhenShown.h"
#include "content/models/world/Street.h"
#include "content/models/world/Weather.h"
#include "engine/config/Configs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "merge/road/EnvironmentManager.h"

namespace content {
namespace {

/// Puts a lane line between the two lanes that the car uses, and even the kerbs under the garage's floor.
constexpr Vec3 kStreetOffset{0.85f, -0.16f, 0};
/// Metres a second at an animation speed of 1.
constexpr float kBaseSpeed = 28;
/// The street always covers this much behind and ahead of the car, which is beyond every city's fog.
constexpr float kSeenBehind = 60;
constexpr float kSeenAhead = 480;

/// Slides `object` backwards, and starts over after `blocks`, where what it holds repeats.
Ref<Animator> AddScroll(SceneObject& object, int blocks) {
    const float period = blocks * kBlockLength;
    const Ref<Animator> animator = object.Add<Animator>();
    animator->AddState(
        {.name = "Scroll", .duration = period / kBaseSpeed, .loops = true, .pose = [&object, period](float t) {
             object.SetLocalPosition({0, 0, -period * t});
         }});
    return animator;
}

/// Lays `meshes` end to end, over and over, far enough for a scroll of their whole length.
void Tile(SceneObject& parent, const std::vector<MeshPtr>& meshes) {
    const float end = kSeenAhead + Count(meshes) * kBlockLength;
    for (int i = 0; i * kBlockLength - kSeenBehind < end; ++i)
        parent.AddChild("Block", kForward * (i * kBlockLength - kSeenBehind))
            .Add<MeshRenderer>(meshes[i % meshes.size()]);
}

/// A hidden child that `fill` builds the first time that it is shown.
SceneObject& AddUnbuilt(SceneObject& parent, std::string name, std::function<void(SceneObject&)> fill) {
    SceneObject& object = AddHidden(parent, std::move(name));
    object.Add<WhenShown>([&object, fill = std::move(fill)] {
        if (object.ChildCount() == 0) fill(object);
    });
    return object;
}

}  // namespace

std::vector<Ref<SceneObject>> AddEndlessStreet(SceneObject& parent) {
    SceneObject& street = parent.AddChild("Street", kStreetOffset);
    const auto manager = street.Add<merge::EnvironmentManager>();
    manager->_cityNames_SO = Configs::Load<core::StringListSO>("CityNames");

    // The animators stand above what is hidden, so that they keep their place.
    manager->environmentAnim = AddScroll(street.AddChild("SceneryScroll"), kStreetStretches);
    manager->barrierAnim = AddScroll(street.AddChild("BarrierScroll"), 1);
    SceneObject& scenery = manager->environmentAnim->Object().AddChild("Scenery");
    SceneObject& barriers = manager->barrierAnim->Object().AddChild("Barriers");
    SceneObject& roads = street.AddChild("Roads");
    SceneObject& weather = street.AddChild("Weather");

    for (int city = 0; city < kCityCount; ++city) {
        const std::string& id = CityAt(city).id;
        manager->environments.emplace_back(
            AddUnbuilt(scenery, id, [city](SceneObject& object) { Tile(object, StreetOfCity(city).scenery); }));
        manager->barriers.emplace_back(
            AddUnbuilt(barriers, id, [city](SceneObject& object) { Tile(object, {StreetOfCity(city).barriers}); }));
        manager->symbols.emplace_back(AddUnbuilt(weather, id, [city](SceneObject& object) {
            AddCityDrift(object, city, {30, 20, 30})->settings.velocity.z -= kBaseSpeed / 3;
        }));

        SceneObject& road =
            AddUnbuilt(roads, id, [city](SceneObject& object) { Tile(object, {StreetOfCity(city).road}); });
        road.Add<WhenShown>([city] { ApplyCityAtmosphere(city); });
        AddScroll(road, 1);
        manager->roads.emplace_back(road);
    }
    manager->AmerikaSiluet = AddUnbuilt(street, "Skyline", [](SceneObject& object) {
        object.AddChild("Landmark", {-70, 0, 330}).Add<MeshRenderer>(ModelsOfCity(kCityCount - 1).landmark);
    });
    return {scenery, barriers, weather};
}

}  // namespace content
