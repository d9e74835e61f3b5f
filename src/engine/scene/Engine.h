#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneTree.h"
#include "engine/scene/System.h"

namespace engine {

class Disk;

struct EngineOptions {
    /// Where saves and preferences go. Empty keeps them in memory.
    std::string dataDir;
    /// What the saves are written through; the machine's own disk when null.
    std::shared_ptr<Disk> disk;
    std::int64_t seed = 1;
    /// When set, the calendar starts here and follows the engine's real time instead of the system's clock.
    std::optional<std::chrono::system_clock::time_point> calendarStart;
    /// Whether the game sees the keyboard, which a phone doesn't have.
    bool debugKeys = false;
};

/// The state behind `Time`.
struct Clocks {
    static constexpr int kMaxFrameRate = 60;

    double real = 0;
    double game = 0;
    double fixedBacklog = 0;
    float realDelta = 0;
    float gameDelta = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    bool isInFixedStep = false;
    std::int64_t frame = 0;
    int targetFrameRate = kMaxFrameRate;
};

/// One run of a game: its objects, systems and clocks. Only one exists at a time, and it starts with clean class-wide
/// state. It has no loop of its own and doesn't draw: a window or a test steps it.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Throws when there is none.
    static Engine& Current();

    /// Runs one frame, `realSeconds` after the last. Once the application quits, the frame stops and none runs again.
    void Step(double realSeconds);

    /// While suspended, as under an advert, only input, the publisher layer, audio and layout run.
    void SetSuspended(bool suspended) { _isSuspended = suspended; }
    bool IsSuspended() const { return _isSuspended; }

    /// The engine's one `S`, made now if this is its first use.
    template <class S>
    S& Get() {
        static const std::size_t index = NewSystemIndex();
        if (index >= _systemsByIndex.size() || !_systemsByIndex[index]) Adopt(index, std::make_unique<S>());
        return static_cast<S&>(*_systemsByIndex[index]);
    }

    const EngineOptions& Options() const { return _options; }
    SceneTree& Tree() { return _tree; }
    Clocks& GetClocks() { return _clocks; }

private:
    static std::size_t NewSystemIndex();

    void Adopt(std::size_t index, std::unique_ptr<System> system);
    void Advance(double realSeconds);
    void Run(Phase phase);
    void RunGameFrame();
    void RunTree(void (SceneTree::*run)());
    void RunFixedSteps();

    EngineOptions _options;
    Clocks _clocks;
    SceneTree _tree;
    std::vector<std::unique_ptr<System>> _systems;
    std::vector<Ref<System>> _systemsByIndex;
    bool _isSuspended = false;
};

}  // namespace engine
