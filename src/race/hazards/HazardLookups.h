#pragma once

#include "race/Prelude.h"
#include "race/track/TrackController.h"

namespace engine {
class Collider;
}

namespace race {

class RaceCarController;

/// The race car whose collider that is; empty for anything else.
Ref<RaceCarController> CarOf(const Collider& collider);

/// The hand-placed hazards of the whole-map track being raced. Throws when the list has no entry for it.
template <class TrackData>
const TrackData& DataOfCurrentTrack(const std::vector<TrackData>& tracks) {
    const int trackIndex = TrackController::TrackIndexInCycle;
    const auto found = std::ranges::find(tracks, trackIndex, &TrackData::trackIndex);
    if (found == tracks.end()) throw Error("No hazards are listed for the whole-map track of race {}", trackIndex);
    return *found;
}

}  // namespace race
