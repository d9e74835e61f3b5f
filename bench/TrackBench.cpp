/*
 * Times the loading of a race track with its scenery, and then frames of physics on that track.
 * Both go through `LoadTrack`, which needs a live `Engine` and the track resources defined
 * beforehand, and which steps the engine itself before it returns.
 */
#include <benchmark/benchmark.h>

#include "content/scenes/race/TrackAndScenery.h"
#include "content/templates/track/TrackResources.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/track/TrackController.h"

namespace {

using namespace engine;

constexpr int kLongestRace = 19;
constexpr double kFrame = 1.0 / 60;

/// With its decorations, which come a moment after the road.
Ref<race::TrackController> LoadTrack(int race) {
    Ref<race::TrackController> track;
    race::RaceInitializerNorvale::RaceLevel = race;
    // The builder writes to this call's `track`, so the scene is defined again before each load
    // and must not be loaded later by its old definition.
    Scenes::Define("Track", [&] { track = content::AddTrackAndScenery(); });
    Scenes::Load("Track");
    // A third of a second of game time, for the decorations.
    for (int frame = 0; frame < 20; ++frame) Engine::Current().Step(kFrame);
    return track;
}

void TrackLoad(benchmark::State& state) {
    Engine engine;
    content::DefineTrackResources();
    for ([[maybe_unused]] auto iteration : state) LoadTrack(kLongestRace);
}
BENCHMARK(TrackLoad)->Unit(benchmark::kMillisecond);

/// Six triggers drive past 400 resting ones, each looking for the road as a car does.
void PhysicsFrame(benchmark::State& state) {
    Engine engine;
    content::DefineTrackResources();
    const Spline& spline = *LoadTrack(kLongestRace)->Track().spline;
    const auto addTrigger = [&](double percent, float side) -> SceneObject& {
        SceneObject& object = SceneObject::Create("Trigger");
        object.SetPosition(spline.Evaluate(percent).Offset({side, 0, 0}));
        object.Add<BoxCollider>(Vec3(2))->isTrigger = true;
        object.Add<Rigidbody>()->isKinematic = true;
        return object;
    };
    std::vector<Ref<SceneObject>> cars;
    for (int i = 0; i < 6; ++i) cars.emplace_back(addTrigger(0, 0));
    // Spread evenly along the spline, in a pattern of 13 sideways places from -6 to 6.
    for (int i = 0; i < 400; ++i) addTrigger(i / 400.0, static_cast<float>(i % 13 - 6));
    Time::SetFixedStep(0.015f);

    double progress = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // 1.5 a frame is 90 a second at 60 frames; the remainder by 1 starts the lap again.
        progress = std::fmod(spline.Travel(progress, 1.5f), 1);
        for (int i = 0; i < Count(cars); ++i) {
            const SplineSample road = spline.Evaluate(spline.Travel(progress, static_cast<float>(6 * i)));
            // The ray starts 3 above the road and is 6 long, so it ends about 3 below the surface
            // instead of stopping short at it.
            benchmark::DoNotOptimize(Physics::Raycast(road.Offset({0, 3, 0}), -road.up, 6, MaskOf(race::kRoadLayer)));
            cars[i]->SetPosition(road.position);
        }
        engine.Step(kFrame);
    }
}
BENCHMARK(PhysicsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
