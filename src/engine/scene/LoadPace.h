#pragma once

#include "engine/scene/ClassWide.h"

namespace engine {

/// A scene is built in a single frame, so a load has no progress of its own to show. This gives it some.
struct LoadPace {
    /// The real time in which a held load climbs to 0.9, so that its loading screen can be read.
    static inline ClassWide<double> heldSeconds;
};

}  // namespace engine
