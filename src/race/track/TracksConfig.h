#pragma once

#include <map>

#include "race/track/TrackConfig.h"
#include "race/track/TrackSegmentView.h"
#include "race/track/TrackSplineDecorView.h"
#include "race/track/TrackView.h"

namespace race {

/// A kind of road piece.
struct TrackSegmentConfig : ConfigAsset {
    Template<TrackSegmentView> segmentTemplate;
    std::string id;
    /// How far a curve turns to the right, in degrees.
    float angle = 0;
    /// Above 0 for a piece that changes height.
    float yDifference = 0;
};
BOOST_DESCRIBE_STRUCT(TrackSegmentConfig, (), (segmentTemplate, id, angle, yDifference))

/// A kind of thing that runs beside the road for the length of a segment.
struct TrackSplineDecorConfig : ConfigAsset {
    Template<TrackSplineDecorView> decorTemplate;
    std::string id;
    /// Copies for each unit of length.
    float countRatioPerLength = 0;
    /// Roll of each copy, in degrees.
    float angle = 0;
    bool negativeScaleOnRight = false;
    /// It is the left side that is mirrored.
    bool scaleFlipOnMobile = false;
    Vec2 yOffset;
};
BOOST_DESCRIBE_STRUCT(TrackSplineDecorConfig, (),
                      (decorTemplate, id, countRatioPerLength, angle, negativeScaleOnRight, scaleFlipOnMobile, yOffset))

/// All tracks, the order in which they are raced, and the pieces they are made of.
struct TracksConfig : ConfigAsset {
    /// How far a car's centre may go to either side.
    float trackRadius = 0;
    float trackRadiusForDecors = 9;
    /// The tangent of a banked road's angle.
    float tiltingAmount = 0;
    Template<TrackView> trackTemplate;
    std::vector<std::shared_ptr<TrackConfig>> tracks;
    /// The track id of each race; the list repeats.
    std::vector<int> levelsIds;
    std::vector<std::shared_ptr<TrackSegmentConfig>> segmentConfigs;
    std::vector<std::shared_ptr<TrackSplineDecorConfig>> decorConfigs;

    /// Throws if two tracks have one id.
    void Initialize();
    /// A race's place in `levelsIds`.
    int LevelIndex(int raceId) const;
    /// Logs an error and gives the first track when the race's own is missing.
    std::shared_ptr<TrackConfig> GetTrackForRaceId(int raceId) const;
    /// Null when there is none.
    std::shared_ptr<TrackSegmentConfig> GetSegmentConfigById(const std::string& id) const;

private:
    std::map<int, std::shared_ptr<TrackConfig>> _tracksByIds;
};
BOOST_DESCRIBE_STRUCT(TracksConfig, (),
                      (trackRadius, trackRadiusForDecors, tiltingAmount, trackTemplate, tracks, levelsIds,
                       segmentConfigs, decorConfigs))

}  // namespace race
