#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/config/ConfigAsset.h"
#include "engine/render/Material.h"
#include "race/Prelude.h"

namespace race {

struct TrackElementGroups;

struct TrackSegmentData {
    std::string id;
    /// Turns a right-hand piece into a left-hand one, and a rise into a fall.
    bool isFlippedHorizontally = false;
    /// The road goes from level to banked along this piece, or back again.
    bool endTilted = false;
};
BOOST_DESCRIBE_STRUCT(TrackSegmentData, (), (id, isFlippedHorizontally, endTilted))

/// A decoration, pad, obstacle or piece of scenery. Whoever knows its id places it.
struct TrackElementSpawnData {
    std::string id;
    /// Counts from the first segment on a loop, and from the second on an open track.
    int segmentIndex = 0;
    float normalizedDistance = 0;
    float normalizedSidePosition = 0;
    float additionalRotation = 0;
};
BOOST_DESCRIBE_STRUCT(TrackElementSpawnData, (),
                      (id, segmentIndex, normalizedDistance, normalizedSidePosition, additionalRotation))

/// A range of the race spline in which a car's rotation follows the ground.
struct TrackRotationAreaData {
    float entranceNormalizedTime = 0;
    float exitNormalizedTime = 0;
};
BOOST_DESCRIBE_STRUCT(TrackRotationAreaData, (), (entranceNormalizedTime, exitNormalizedTime))

/// One track.
struct TrackConfig : ConfigAsset {
    std::vector<TrackRotationAreaData> trackRotationAreaData;
    int id = 0;
    /// The track is one whole map, "Maps/" + `levelId`, instead of segments.
    bool isLegacy = false;
    bool isLoop = false;
    float initialForwardOffset = 4.5f;
    /// Where an open track's finish line is.
    float raceNormalizedDistance = 0.995f;
    /// The laps to drive plus one: the grid stands before the line, and its first crossing counts.
    int lapCount = 1;
    int randomSeed = 0;
    std::string levelId;
    bool isFogActive = false;
    MaterialPtr levelSkybox;
    std::vector<TrackSegmentData> trackSegmentData;
    std::vector<TrackElementSpawnData> elementSpawnData;

    /// A short way to write the two lists above, one line for each segment: see TrackLayout.h.
    std::vector<std::string> layout;
    std::shared_ptr<TrackElementGroups> elementGroups;

    /// The spawned segment that an element's `segmentIndex` of 0 names.
    int FirstElementSegment() const { return isLoop ? 0 : 1; }

protected:
    void OnLoaded() override;
};
BOOST_DESCRIBE_STRUCT(TrackConfig, (),
                      (trackRotationAreaData, id, isLegacy, isLoop, initialForwardOffset, raceNormalizedDistance,
                       lapCount, randomSeed, levelId, isFogActive, levelSkybox, trackSegmentData, elementSpawnData,
                       layout, elementGroups))

/// Elements that tracks often use together, such as one side of a street.
struct TrackElementGroup {
    std::string id;
    /// Written like the part of a layout line after the colon.
    std::string elements;
};
BOOST_DESCRIBE_STRUCT(TrackElementGroup, (), (id, elements))

struct TrackElementGroups : ConfigAsset {
    std::vector<TrackElementGroup> groups;
};
BOOST_DESCRIBE_STRUCT(TrackElementGroups, (), (groups))

}  // namespace race
