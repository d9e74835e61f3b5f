#pragma once

#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/animation/Animator.h"
#include "tutorial/Prelude.h"

namespace tutorial {

/// The car behind the tutorial's board, which gains a part at each merge. Past its last model a part keeps the last.
class TuttorialCarControl : public core::MonoSingleton<TuttorialCarControl> {
public:
    /// The animator's trigger at every upgrade.
    static constexpr const char* kUpgradeTrigger = "upgrade";

    int bodyLevel = 0;
    int engineLevel = 0;
    int tiersLevel = 0;
    /// By level. Child 0 of the first is the engine that the first engine upgrade shows.
    std::vector<Ref<SceneObject>> bodyList;
    /// Body upgrades so far.
    int bodyLvlCounter = 0;
    /// The wheel holders, each with a child for every tyre level.
    std::vector<Ref<SceneObject>> tiersList;
    /// Tyre upgrades so far.
    int tiersLvlCounter = 0;
    /// The first animator under the car, found at the start.
    Ref<Animator> anim;

    void BodyUpgrade();
    void EngineUpgrade();
    void TiersUpgrade();

private:
    void OnStart() override { anim = Object().GetInChildren<Animator>(); }
    void OnDestroy() override;
};

}  // namespace tutorial
