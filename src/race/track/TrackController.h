#pragma once

#include <map>

#include "race/track/SpawnedTrack.h"

namespace race {

/// Builds the race's track when the scene opens, and announces it.
class TrackController : public Component {
public:
    /// Raised at the end of this component's `OnCreate`, which runs after everyone else's: subscribe in yours.
    static inline StaticEvent<const SpawnedTrack&> OnTrackSpawned;

    // These last until the next race replaces them.
    static inline ClassWide<std::shared_ptr<const TrackConfig>> CurrentTrackData;
    /// The race's index, which grows without end.
    static inline ClassWide<int> TrackIndex;
    /// The same within the cycle of tracks. A whole-map track's pads and obstacles are filed under it.
    static inline ClassWide<int> TrackIndexInCycle;
    static inline ClassWide<float> TrackRadius;
    static inline ClassWide<float> TrackLength;

    static bool CheckCarIsInRotationArea(double normalizedTime);

    std::shared_ptr<TracksConfig> _tracksConfig;
    /// The race whose track is built, whatever the progression; -1 for none.
    int _overrideTrackId = -1;

    SpawnedTrack Track() const { return {trackObject, _splineComputer, _segmentViews, CurrentTrackData}; }

protected:
    int ExecutionOrder() const override { return 1; }
    void OnCreate() override;
    void OnStart() override;

private:
    void ChooseTrack();
    void LoadWholeMap();
    void SpawnSegments();
    void BuildRaceSpline();
    void AdjustRunOut();
    Routine SpawnDecorations();
    Routine HideTransition();

    Ref<SceneObject> trackObject;
    /// The race spline.
    Ref<Spline> _splineComputer;
    TrackSegments _segmentViews;
    std::map<Ref<TrackSegmentView>, std::shared_ptr<TrackSegmentConfig>> segmentViewsByConfigs;
};

}  // namespace race
