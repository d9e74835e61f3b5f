#pragma once

#include "race/Prelude.h"

namespace race {

/// A loop starts and ends at one gate. It turns from a start into a finish half way round the player's last lap, while
/// nobody is looking.
class RaceLoopGateView : public Component {
public:
    Ref<SceneObject> start;
    Ref<SceneObject> finish;

private:
    void OnUpdate() override;
};

}  // namespace race
