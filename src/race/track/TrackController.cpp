/*
 * Chooses the race's track, builds it from a whole map or from segments, and publishes it through
 * class-wide values and `OnTrackSpawned`. For segments the order matters: they are connected
 * first, the race spline is taken from them, the last segment is then adjusted to the finish line,
 * and only after that are the meshes rebuilt. Decorations follow after a delay, when a theme must
 * be present.
 */
#include "race/track/TrackController.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/scenery/EnvironmentController.h"
#include "race/track/FindById.h"

namespace race {
namespace {

// The distance past the finish line that `AdjustRunOut` aims for.
constexpr float kRunOut = 20;
/// A loop's last point is its first again when they are this near.
constexpr float kLoopTolerance = 1;

}  // namespace

// Both bounds are exclusive: for an area from 0.2 to 0.4, 0.3 is inside but 0.2 is not. Before a
// track has been chosen the answer is false.
bool TrackController::CheckCarIsInRotationArea(double normalizedTime) {
    if (!*CurrentTrackData) return false;
    return std::ranges::any_of(CurrentTrackData->trackRotationAreaData, [&](const TrackRotationAreaData& area) {
        return area.entranceNormalizedTime < normalizedTime && normalizedTime < area.exitNormalizedTime;
    });
}

void TrackController::OnCreate() {
    _tracksConfig->Initialize();
    TrackRadius = _tracksConfig->trackRadius;
    ChooseTrack();

    if (CurrentTrackData->isLegacy) {
        LoadWholeMap();
    } else {
        SpawnSegments();
        BuildRaceSpline();
        AdjustRunOut();
        // Waits until the slope midpoints and the run-out have moved their spline points, so that
        // the meshes are built from the final shape.
        for (const Ref<TrackSegmentView>& segment : _segmentViews) segment->RebuildMeshes();
        SpawnDecorations();
    }
    TrackLength = _splineComputer->Length();

    RenderSettings::Current().fog = CurrentTrackData->isFogActive;
    RenderSettings::Current().skybox = CurrentTrackData->levelSkybox;
    // Raised last, so subscribers find the length and the class-wide values set, and may replace
    // the fog and skybox given above.
    OnTrackSpawned.Raise(Track());
}

void TrackController::OnStart() {
    HideTransition();
}

void TrackController::ChooseTrack() {
    // An override also determines the published indexes, not just the track.
    const int raceId = _overrideTrackId == -1 ? *RaceInitializerNorvale::RaceLevel : _overrideTrackId;
    TrackIndex = raceId;
    TrackIndexInCycle = _tracksConfig->LevelIndex(raceId);
    CurrentTrackData = _tracksConfig->GetTrackForRaceId(raceId);
}

void TrackController::LoadWholeMap() {
    trackObject = Resources<Template<>>::Load("Maps/" + CurrentTrackData->levelId).Instantiate();
    _splineComputer = trackObject->GetInChildren<Spline>();
    if (!_splineComputer) throw Error("The map \"{}\" has no spline", CurrentTrackData->levelId);
}

void TrackController::SpawnSegments() {
    const Ref<TrackView> view = _tracksConfig->trackTemplate.Instantiate();
    trackObject = view->Object();
    _splineComputer = view->spline;

    for (const TrackSegmentData& data : CurrentTrackData->trackSegmentData) {
        const auto config = _tracksConfig->GetSegmentConfigById(data.id);
        if (!config) throw Error("There is no track segment with the id \"{}\"", data.id);
        const Ref<TrackSegmentView> segment = config->segmentTemplate.Instantiate({}, {}, trackObject);
        segment->isFlippedHorizontally = data.isFlippedHorizontally;
        segment->endTilted = data.endTilted;
        _segmentViews.push_back(segment);
        segmentViewsByConfigs[segment] = config;
    }
    TrackUtility::ConnectSegments(SceneObject::Create("Rotator"), _segmentViews, _tracksConfig->segmentConfigs,
                                  _tracksConfig->tiltingAmount);

    // Puts the middle point halfway between its neighbours, which makes the slope even: heights of
    // 0 and 6 give 3. The map's order is irrelevant, as each segment uses only its own points. A
    // fall made by flipping a rise has the same configuration and is included.
    for (const auto& [segment, config] : segmentViewsByConfigs) {
        Spline& spline = *segment->spline;
        if (config->yDifference > 0)
            spline.SetPointPosition(1, (spline.Point(0).position + spline.Point(2).position) / 2.0f);
    }
}

void TrackController::BuildRaceSpline() {
    std::vector<SplinePoint> points = TrackUtility::GetSplinePositions(_segmentViews);
    const bool isLoop = CurrentTrackData->isLoop;
    // Closing the spline already joins the last point to the first, so a repeated point would add
    // a tiny extra stretch. Ends 0.4 apart lose the last point; ends 1.5 apart keep both.
    if (isLoop && glm::distance(At(points, 0).position, points.back().position) < kLoopTolerance) points.pop_back();
    _splineComputer->SetPoints(points);
    _splineComputer->SetClosed(isLoop);
}

void TrackController::AdjustRunOut() {
    const Spline& race = *_splineComputer;
    const Vec3 finish = race.Evaluate(CurrentTrackData->raceNormalizedDistance).position;
    const Vec3 end = race.Evaluate(race.PointPercent(race.PointCount() - 1)).position;
    // Points from the end towards the finish. At a distance of 50 the shift is 30 that way; at 12
    // it is 8 the other way, lengthening the run-out.
    const Vec3 shift = (glm::distance(finish, end) - kRunOut) * Normalized(finish - end);

    Spline& last = *At(_segmentViews, Count(_segmentViews) - 1)->spline;
    last.SetPointPosition(1, last.Point(1).position + shift);
}

Routine TrackController::SpawnDecorations() {
    co_await RealTime(200ms);
    const SpawnedTrack track = Track();
    for (const TrackElementSpawnData& element : track.Elements()) {
        const auto config = FindById(_tracksConfig->decorConfigs, element.id);
        // The element list also holds pads, obstacles and scenery, whose ids are not found here
        // and are left to others.
        if (!config) continue;

        const TrackSegmentView& segment = track.SegmentOf(element);
        // Looked up only once a decoration is found, so a track without any needs no theme.
        const auto theme = *EnvironmentController::CurrentEnvironment;
        if (!theme) throw Error("The decoration \"{}\" has no theme to take its material from", element.id);
        const Ref<TrackSplineDecorView> decor = config->decorTemplate.Instantiate(trackObject);
        decor->OverrideMaterial(theme->GetCustomMaterial(element.id));
        decor->Follow(*segment.spline, segment.isFlippedHorizontally, *config, element.normalizedSidePosition,
                      _tracksConfig->trackRadiusForDecors);
    }
}

Routine TrackController::HideTransition() {
    co_await RealTime(1000ms);
    // The canvas may be absent, for instance when no transition led into the scene.
    if (RaceInitializerNorvale::TransitionCanvas) RaceInitializerNorvale::TransitionCanvas->Object().SetActive(false);
}

}  // namespace race
