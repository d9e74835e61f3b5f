#pragma once

#include <string_view>

#include "race/track/TrackConfig.h"

namespace race {

struct TrackLayoutLine {
    TrackSegmentData segment;
    /// Their `segmentIndex` is still to be set.
    std::vector<TrackElementSpawnData> elements;
};

/// Reads one segment of a track and what stands on it:
///
///     Curve flip tilt: Town left, Park right, Slalom, BoosterAccelerate 0.5 -0.6
///
/// Before the colon comes the segment's id, with `flip` and `tilt` where they apply. After it, each entry is either
///  - an element: its id, distance along the segment, side position and perhaps a rotation; or
///  - a group, as it is written (`right`, the default), mirrored (`left`) or twice (`both`).
///
/// `groups` may be null. Throws for a line that can't be read.
TrackLayoutLine ParseTrackLayoutLine(std::string_view line, const TrackElementGroups* groups);

}  // namespace race
