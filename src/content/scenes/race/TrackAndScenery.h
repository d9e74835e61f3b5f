#pragma once

#include "content/Prelude.h"

namespace race {
class TrackController;
}

namespace content {

/// Adds the controllers that build the track and dress it. Call it while the race scene is being built.
Ref<race::TrackController> AddTrackAndScenery();

}  // namespace content
