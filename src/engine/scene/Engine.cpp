#include "engine/scene/Engine.h"

#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/scene/ClassWide.h"

namespace engine {
namespace {

/// A longer frame is cut to this much game time, before scaling.
constexpr double kLongestFrame = 1.0 / 3;
/// Keeps a tiny fixed step or a huge time scale from stalling the game.
constexpr int kMostFixedSteps = 200;

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (current) throw Error("Only one engine can run at a time");
    current = this;
    ClassWideState::ResetAll();
    Random::Seed(_options.seed);
}

Engine::~Engine() {
    _tree.DestroyEverything();
    ClassWideState::ResetAll();
    // Newest first: a system may rely on those that it used while it was made.
    while (!_systems.empty()) {
        const std::unique_ptr<System> last = std::move(_systems.back());
        _systems.pop_back();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw Error("No engine is running");
    return *current;
}

void Engine::Step(double realSeconds) {
    // A quit ends the game where it stands: nothing may run on to change what its save wrote.
    if (Application::IsQuitting()) return;
    Advance(realSeconds);
    Run(Phase::Platform);
    Run(Phase::Publisher);
    if (_isSuspended) {
        Run(Phase::Pointer);
    } else {
        RunGameFrame();
    }
    Run(Phase::Audio);
    RunTree(&SceneTree::RunDestructions);
    Run(Phase::Layout);
    Run(Phase::Storage);
}

void Engine::RunGameFrame() {
    Run(Phase::SceneLoad);
    RunTree(&SceneTree::RunStarts);
    RunFixedSteps();
    Run(Phase::Pointer);
    Run(Phase::Tweens);
    RunTree(&SceneTree::RunUpdates);
    Run(Phase::Routines);
    Run(Phase::Animators);
    RunTree(&SceneTree::RunLateUpdates);
    Run(Phase::Cameras);
    Run(Phase::Effects);
}

void Engine::RunTree(void (SceneTree::*run)()) {
    if (!Application::IsQuitting()) (_tree.*run)();
}

void Engine::Advance(double realSeconds) {
    const double gameSeconds = _isSuspended ? 0 : std::min(realSeconds, kLongestFrame) * _clocks.scale;
    ++_clocks.frame;
    _clocks.real += realSeconds;
    _clocks.realDelta = static_cast<float>(realSeconds);
    _clocks.game += gameSeconds;
    _clocks.gameDelta = static_cast<float>(gameSeconds);
    _clocks.fixedBacklog += gameSeconds;
}

void Engine::RunFixedSteps() {
    _clocks.isInFixedStep = true;
    for (int steps = 0; _clocks.fixedBacklog >= _clocks.fixedStep; ++steps) {
        _clocks.fixedBacklog = steps < kMostFixedSteps ? _clocks.fixedBacklog - _clocks.fixedStep : 0;
        RunTree(&SceneTree::RunFixedUpdates);
        Run(Phase::Physics);
    }
    _clocks.isInFixedStep = false;
}

void Engine::Run(Phase phase) {
    // By index: running one system may bring another into being.
    for (std::size_t i = 0; i < _systems.size() && !Application::IsQuitting(); ++i) {
        System& system = *_systems[i];
        if (system.GetPhase() == phase) Guarded(system, [&] { system.Run(); });
    }
}

std::size_t Engine::NewSystemIndex() {
    static std::size_t next = 0;
    return next++;
}

void Engine::Adopt(std::size_t index, std::unique_ptr<System> system) {
    if (index >= _systemsByIndex.size()) _systemsByIndex.resize(index + 1);
    _systemsByIndex[index] = *system;
    _systems.push_back(std::move(system));
}

}  // namespace engine
