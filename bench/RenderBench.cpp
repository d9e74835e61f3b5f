/*
 * Times the engine by itself, once drawing an avenue offscreen and once stepping a crowded scene
 * that is never drawn. Each benchmark creates its `Engine` first and then fills the scene through
 * `Place`. The avenue keeps nearly the same triangle total while the number of renderers changes,
 * so a difference between those runs comes from the number of props and not from the amount of
 * geometry.
 */
#include <benchmark/benchmark.h>

#include "content/models/kit/Solids.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "engine/scene/Engine.h"

namespace {

using namespace engine;

constexpr float kAvenueLength = 280;

void Place(const MeshPtr& mesh, Vec3 position) {
    SceneObject::Create("Prop").AddChild("Mesh", position).Add<MeshRenderer>(mesh);
}

/// An avenue under a sky, with about 15,000 triangles of trees in view, shared among `props` renderers.
void BuildAvenue(int props) {
    RenderSettings::Current() = {.fog = true, .skybox = MakeSky()};
    SceneObject::Create("Rig").AddChild("Camera", {0, 5, 0}).Add<Camera>()->Object().LookAt({0, 0, 30});
    Place(content::BoxBetween({-500, -1, -50}, {500, 0, 500}).Finish(), {});

    const MeshPtr house = content::Block({12, 24, 12}).Finish();
    for (float z = 40; z < kAvenueLength; z += 20)
        for (const float x : {-22, 22}) Place(house, {x, 0, z});

    // The detail falls as the props rise, by integer division: 50 props give 15000 / 50 / 10 = 30,
    // and 300 give 5. Above 1500 props it would be 0.
    const MeshPtr tree = content::Sphere(2, 15000 / props / 10, 6).Flat().Finish();
    for (int i = 0; i < props; ++i)
        Place(tree, {i % 2 ? -9 : 9, 3, Lerp(30.0f, kAvenueLength, static_cast<float>(i) / static_cast<float>(props))});
}

void DrawAvenue(benchmark::State& state) {
    using enum DisplayOptions::Smoothing;
    Display display({.offscreen = true, .smoothing = state.range(1) ? Always : Never});
    Renderer renderer(display);
    Engine engine;
    BuildAvenue(static_cast<int>(state.range(0)));
    // One capture outside the loop, so that work done only for a first drawing stays out of the
    // time.
    renderer.Capture();
    for (auto _ : state) benchmark::DoNotOptimize(renderer.Capture());
    state.counters["triangles"] = renderer.Statistics().triangles;
    state.counters["draws"] = renderer.Statistics().drawCalls;
}
BENCHMARK(DrawAvenue)
    ->ArgNames({"props", "multisampled"})
    ->Args({50, 0})
    ->Args({300, 0})
    ->Args({50, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// No `Display` or `Renderer` is made here, so the time is that of `Engine::Step` alone.
void StepWithoutDrawing(benchmark::State& state) {
    Engine engine;
    const MeshPtr mesh = content::Box({1, 1, 1}).Finish();
    for (int i = 0; i < 5000; ++i) Place(mesh, {i, 0, 0});
    for (int i = 0; i < 500; ++i) SceneObject::Create("Idle").Add<ParticleSystem>();
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(StepWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
