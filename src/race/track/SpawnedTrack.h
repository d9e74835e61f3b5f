#pragma once

#include "race/track/TrackUtility.h"

namespace race {

/// The finished track, as it is announced to those who put things on it.
struct SpawnedTrack {
    Ref<SceneObject> trackObject;
    Ref<Spline> spline;
    /// In driving order; none on a whole-map track.
    TrackSegments segmentViews;
    std::shared_ptr<const TrackConfig> config;

    const std::vector<TrackElementSpawnData>& Elements() const { return config->elementSpawnData; }

    /// The place in `segmentViews` of the segment that an element stands on.
    int SegmentIndexOf(const TrackElementSpawnData& element) const {
        return element.segmentIndex + config->FirstElementSegment();
    }
    TrackSegmentView& SegmentOf(const TrackElementSpawnData& element) const {
        return *At(segmentViews, SegmentIndexOf(element));
    }

    /// Puts `item` where the element says; `radius` is how far to the side a side position of 1 is.
    void Place(SceneObject& item, const TrackElementSpawnData& element, float radius) const {
        TrackUtility::PositionItemOnSegmentSpline(*SegmentOf(element).spline, element.normalizedDistance, item,
                                                  element.normalizedSidePosition, element.additionalRotation, radius);
    }
};

}  // namespace race
