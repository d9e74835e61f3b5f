#pragma once

#include "race/Prelude.h"

namespace race {

/// A pooled burst of sparks, which plays whenever it is shown.
class RaceCrashParticlesView : public Component {
public:
    Ref<SceneObject> transformCached;
};

}  // namespace race
