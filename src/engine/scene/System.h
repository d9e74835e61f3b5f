#pragma once

#include "engine/scene/Ref.h"

namespace engine {

/// When in the frame a `System` runs. `Engine::Step` shows where the components' own callbacks fall in between.
enum class Phase {
    Platform,   ///< window events and input
    Publisher,  ///< the publisher layer's messages
    SceneLoad,
    Physics,  ///< once per fixed step
    Pointer,
    Tweens,
    Routines,
    Animators,
    Cameras,
    Effects,  ///< particles and trails
    Audio,
    Layout,
    Storage,  ///< last in every frame, also while suspended
    Never,    ///< for a system that only holds state
};

/// A facility of which an `Engine` has one, made on first use by `Engine::Get`.
class System : public Tracked {
public:
    explicit System(Phase phase = Phase::Never) : _phase(phase) {}

    Phase GetPhase() const { return _phase; }
    virtual void Run() {}

private:
    Phase _phase;
};

}  // namespace engine
