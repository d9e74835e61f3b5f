#include "race/track/TrackController.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/scenery/EnvironmentController.h"
#include "race/track/FindById.h"

namespace race {
namespace {

constexpr float kRunOut = 20;
/// A loop's last point is its first again when they are this near.
constexpr float kLoopTolerance = 1;

}  // namespace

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

    if (_track.config->isLegacy) {
        LoadWholeMap();
    } else {
        SpawnSegments();
        BuildRaceSpline();
        AdjustRunOut();
        for (const Ref<TrackSegmentView>& segment : _track.segmentViews) segment->RebuildMeshes();
        SpawnDecorations();
    }
    TrackLength = _track.spline->Length();

    RenderSettings::Current().fog = _track.config->isFogActive;
    RenderSettings::Current().skybox = _track.config->levelSkybox;
    OnTrackSpawned.Raise(_track);
}

void TrackController::OnStart() {
    HideTransition();
}

void TrackController::ChooseTrack() {
    const int raceId = _overrideTrackId == -1 ? *RaceInitializerNorvale::RaceLevel : _overrideTrackId;
    TrackIndex = raceId;
    TrackIndexInCycle = _tracksConfig->LevelIndex(raceId);
    CurrentTrackData = _track.config = _tracksConfig->GetTrackForRaceId(raceId);
}

void TrackController::LoadWholeMap() {
    _track.trackObject = Resources<Template<>>::Load("Maps/" + _track.config->levelId).Instantiate();
    _track.spline = _track.trackObject->GetInChildren<Spline>();
    if (!_track.spline) throw Error("The map \"{}\" has no spline", _track.config->levelId);
}

void TrackController::SpawnSegments() {
    const Ref<TrackView> view = _tracksConfig->trackTemplate.Instantiate();
    _track.trackObject = view->Object();
    _track.spline = view->spline;

    for (const TrackSegmentData& data : _track.config->trackSegmentData) {
        const auto config = _tracksConfig->GetSegmentConfigById(data.id);
        if (!config) throw Error("There is no track segment with the id \"{}\"", data.id);
        const Ref<TrackSegmentView> segment = config->segmentTemplate.Instantiate({}, {}, _track.trackObject);
        segment->isFlippedHorizontally = data.isFlippedHorizontally;
        segment->endTilted = data.endTilted;
        _track.segmentViews.push_back(segment);
        segmentViewsByConfigs[segment] = config;
    }
    TrackUtility::ConnectSegments(SceneObject::Create("Rotator"), _track.segmentViews, _tracksConfig->segmentConfigs,
                                  _tracksConfig->tiltingAmount);

    for (const auto& [segment, config] : segmentViewsByConfigs) {
        Spline& spline = *segment->spline;
        if (config->yDifference > 0)
            spline.SetPointPosition(1, (spline.Point(0).position + spline.Point(2).position) / 2.0f);
    }
}

void TrackController::BuildRaceSpline() {
    std::vector<SplinePoint> points = TrackUtility::GetSplinePositions(_track.segmentViews);
    const bool isLoop = _track.config->isLoop;
    if (isLoop && glm::distance(At(points, 0).position, points.back().position) < kLoopTolerance) points.pop_back();
    _track.spline->SetPoints(points);
    _track.spline->SetClosed(isLoop);
}

void TrackController::AdjustRunOut() {
    const Spline& race = *_track.spline;
    const Vec3 finish = race.Evaluate(_track.config->raceNormalizedDistance).position;
    const Vec3 end = race.Evaluate(race.PointPercent(race.PointCount() - 1)).position;
    const Vec3 shift = (glm::distance(finish, end) - kRunOut) * Normalized(finish - end);

    Spline& last = *At(_track.segmentViews, Count(_track.segmentViews) - 1)->spline;
    last.SetPointPosition(1, last.Point(1).position + shift);
}

Routine TrackController::SpawnDecorations() {
    co_await RealTime(200ms);
    for (const TrackElementSpawnData& element : _track.Elements()) {
        const auto config = FindById(_tracksConfig->decorConfigs, element.id);
        if (!config) continue;

        const TrackSegmentView& segment = _track.SegmentOf(element);
        const auto theme = *EnvironmentController::CurrentEnvironment;
        if (!theme) throw Error("The decoration \"{}\" has no theme to take its material from", element.id);
        const Ref<TrackSplineDecorView> decor = config->decorTemplate.Instantiate(_track.trackObject);
        decor->OverrideMaterial(theme->GetCustomMaterial(element.id));
        decor->Follow(*segment.spline, segment.isFlippedHorizontally, *config, element.normalizedSidePosition,
                      _tracksConfig->trackRadiusForDecors);
    }
}

Routine TrackController::HideTransition() {
    co_await RealTime(1000ms);
    if (RaceInitializerNorvale::TransitionCanvas) RaceInitializerNorvale::TransitionCanvas->Object().SetActive(false);
}

}  // namespace race
