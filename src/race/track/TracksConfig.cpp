/*
 * Picks the track for a race by way of `levelsIds` and an id index. Initialize builds that index
 * and has to run before GetTrackForRaceId, which otherwise finds nothing and falls back to the
 * first track.
 */
#include "race/track/TracksConfig.h"

#include "race/track/FindById.h"

namespace race {

void TracksConfig::Initialize() {
    _tracksByIds.clear();
    for (const auto& track : tracks)
        if (!_tracksByIds.emplace(track->id, track).second) throw Error("Two tracks have the id {}", track->id);
}

int TracksConfig::LevelIndex(int raceId) const {
    if (levelsIds.empty()) throw Error("{}: levelsIds is empty", Name());
    // Wraps round: with 5 ids, race 12 uses index 2.
    return raceId % Count(levelsIds);
}

std::shared_ptr<TrackConfig> TracksConfig::GetTrackForRaceId(int raceId) const {
    const int key = At(levelsIds, LevelIndex(raceId));
    if (const auto found = _tracksByIds.find(key); found != _tracksByIds.end()) return found->second;
    Log::Error("Could not find level with id: {}, default level returned instead", key);
    return At(tracks, 0);
}

std::shared_ptr<TrackSegmentConfig> TracksConfig::GetSegmentConfigById(const std::string& id) const {
    return FindById(segmentConfigs, id);
}

}  // namespace race
