/*
 * Dresses tracks that aren't legacy in a theme and runs the scenery's effects. OnCreate prepares
 * the blur and subscribes; a spawned track then sets off InitializeEnvironmentForTrack, which
 * picks the theme that the later steps read from CurrentEnvironment. Elements are placed first,
 * since the pieces and the blurred props are taken from them. Race and camera events time the
 * fireworks, those at the finish through two flags that OnUpdate checks.
 */
#include "race/scenery/EnvironmentController.h"

#include "engine/render/RenderSettings.h"
#include "engine/storage/Prefs.h"
#include "race/camera/RaceCameraController.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/track/FindById.h"
#include "race/track/TrackController.h"

namespace race {
namespace {

using PieceTemplates = std::vector<Template<EnvironmentPieceView>>;

// A piece's id is known only from a built instance, so each template is built once, read and
// destroyed at once. Templates that share an id become the candidates for the elements with that
// id.
std::map<std::string, PieceTemplates> PiecesById(const EnvironmentConfig& theme) {
    std::map<std::string, PieceTemplates> pieces;
    for (const auto& piece : theme.pieces) {
        const Ref<EnvironmentPieceView> sample = piece.Build();
        pieces[sample->id].push_back(piece);
        sample->Object().DestroyImmediately();
    }
    return pieces;
}

// Position and rotation are set after the change of parent, as both are relative to the new
// parent.
void PlayUnder(ParticleSystem& fireworks, SceneObject& parent, Vec3 localPosition) {
    fireworks.Object().SetParent(parent, Keep::Local);
    fireworks.Object().SetLocalRotation({});
    fireworks.Object().SetLocalPosition(localPosition);
    fireworks.Play();
}

}  // namespace

void EnvironmentController::SetEnvironment(const std::string& id) {
    CurrentId = id;
    CurrentEnvironment = _config->GetEnvironment(id);
    // Raised last, so that listeners find the new id and theme in place.
    OnEnvironmentChanged.Raise();
}

// splineIndexes runs parallel to elements and needs an entry for each. The block-out id needs no
// theme, so it returns before the configuration is read.
void EnvironmentController::DisplayCustomPiecesForElements(const std::vector<Ref<EnvironmentElementView>>& elements,
                                                           const std::string& environmentId, int seed,
                                                           const std::vector<int>& splineIndexes) {
    if (environmentId == kBlockOutId) {
        for (const auto& element : elements) element->ShowBlockOut();
        return;
    }

    _config->Initialize();
    auto pieces = PiecesById(*_config->GetEnvironment(environmentId));
    for (int i = 0; i < Count(elements); ++i) {
        EnvironmentElementView& element = *elements[i];
        // The lookup adds an empty list for an id without pieces, so such an element is hidden
        // rather than causing an error.
        if (const PieceTemplates& candidates = pieces[element.id]; candidates.empty()) {
            element.Hide();
        } else {
            // Seeding by segment gives the same track the same scenery each time, whatever was
            // picked before. Seed 41 and segment 3 seed with 44. Elements of one segment that
            // share an id therefore get the same piece. The sum is 64 bits wide so that it can't
            // overflow.
            Random::Seed(std::int64_t{seed} + At(splineIndexes, i));
            element.ShowPiece(*Random::Pick(candidates).Instantiate({}, {}));
        }
    }
}

void EnvironmentController::OnCreate() {
    _config->Initialize();
    _blur = std::make_unique<PropBlur>(_config);
    _blur->InitializeProps(_environmentProps);
    _blur->InitilaizeMaterials();

    TrackController::OnTrackSpawned.Add(this, &EnvironmentController::InitializeEnvironmentForTrack);
    RaceController::OnStarted.Add(this, &EnvironmentController::PlayStartFireworks);
    RaceController::OnCarCrossedFinishLine.Add(this, &EnvironmentController::InitFireworksIfPlayer);
    RaceCameraController::OnTransitionEnd.Add(this, [this](const auto&, const auto&) { CheckTransitionEnd(); });
}

void EnvironmentController::OnUpdate() {
    // There is nothing to update until a theme has been set.
    if (!*CurrentEnvironment) return;

    // The player's car is asked for only while a race controller exists.
    if (RaceController::Instance())
        _blur->Update(RaceController::CarPlayer()->VelocityNormalized(), RaceCameraController::CameraPosition());
    if (const MaterialPtr& sky = RenderSettings::Current().skybox) {
        // The angle comes from the clock, not from a running sum: 400 s at 1 degree a second gives
        // 40. Wrapping it as a double keeps the float precise in long sessions.
        const double turned = Time::Now() * CurrentEnvironment->skyboxRotationSpeed;
        sky->SetFloat(shader::kRotation, static_cast<float>(std::fmod(turned, 360)));
    }
    if (needsToSpawnParticles && !waitsForCameraTransitionEnd) PlayEndFireworks();
}

void EnvironmentController::InitializeEnvironmentForTrack(const SpawnedTrack& track) {
    if (track.config->isLegacy) return;

    const std::vector<std::string>& order = _config->environmentsOrder;
    // Guards the remainder below, which can't be taken with a count of 0.
    if (order.empty()) throw Error("{}: environmentsOrder is empty", _config->Name());
    // The themes repeat with the race level: level 7 with three themes takes entry 1. A stored
    // debug id takes precedence over that choice.
    SetEnvironment(
        Prefs::GetString(kDebugEnvironmentKey, At(order, *RaceInitializerNorvale::RaceLevel % Count(order))));

    SpawnElementsForSegments(track);
    SpawnEnvironmentPieces(track.config->randomSeed);
    ReplaceRoadMaterials(track);
    SpawnAmbientEnvironment(track);
    ApplyFogAndSkybox();
    SpawnStartArea(track);
    if (!track.config->isLoop) SpawnEndArea(track);
    SpawnFireworks();
}

void EnvironmentController::SpawnElementsForSegments(const SpawnedTrack& track) {
    _environmentElements.clear();
    elementIndexesByPieces.clear();
    for (const TrackElementSpawnData& data : track.Elements()) {
        const auto config = FindById(_config->elements, data.id);
        // Track elements without a matching configuration get no scenery.
        if (!config) continue;

        const Ref<EnvironmentElementView> element = config->elementTemplate.Instantiate(Object());
        SceneObject& object = element->Object();
        track.Place(object, data, _config->elementsMaxSideOffset);
        // Keeps only the turn about the vertical axis, so scenery stands upright on slopes and
        // banked road. It must follow Place, whose rotation it reads.
        object.SetRotation(AngleAxis(EulerAngles(object.Rotation()).y, kUp));
        _environmentElements.push_back(element);
        // Both lists grow together, so that an element and its segment share an index.
        elementIndexesByPieces.push_back(track.SegmentIndexOf(data));
    }
}

void EnvironmentController::SpawnEnvironmentPieces(int seed) {
    // The track's seed is lowered by one here, so randomSeed 42 and segment 3 give 41 + 3 = 44.
    DisplayCustomPiecesForElements(_environmentElements, CurrentId, seed - 1, elementIndexesByPieces);
    if (*CurrentId != kBlockOutId) SpawnProps();
}

// Gathers the drawables under the elements for the blur, so it has to run after the pieces are
// shown.
void EnvironmentController::SpawnProps() {
    std::vector<Ref<SceneObject>> props;
    for (const Ref<EnvironmentElementView>& element : _environmentElements)
        for (const Ref<Drawable>& renderer : element->Object().GetAllInChildren<Drawable>())
            props.emplace_back(renderer->Object());
    _blur->InitializeProps(props);
}

void EnvironmentController::ReplaceRoadMaterials(const SpawnedTrack& track) {
    for (const Ref<TrackSegmentView>& segment : track.segmentViews)
        segment->GetRoadRenderer()->SetSharedMaterial(CurrentEnvironment->roadMaterial);
}

void EnvironmentController::SpawnAmbientEnvironment(const SpawnedTrack& track) {
    // The floor and particles of an earlier track go first, or they would stay beside the new
    // ones.
    if (_environmentFloor) _environmentFloor->Object().Destroy();
    if (_environmentAmbientParticles) _environmentAmbientParticles->Object().Destroy();

    const EnvironmentConfig& theme = **CurrentEnvironment;
    const TrackBounds bounds = TrackUtility::CalculateTrackBounds(track.segmentViews);
    // The middle of the track's bounds at their lowest height, from which the floor and the
    // particles are placed.
    const Vec3 foot{bounds.center.x, bounds.min.y, bounds.center.z};
    if (theme.floorMaterial) {
        // The offset applies to both sides: a track of 300 by 200 with an offset of 1000 gets a
        // floor of 2300 by 2200.
        const Vec2 size = Vec2(bounds.size.x, bounds.size.z) + 2 * theme.floorSideOffset;
        _environmentFloor = _config->floorTemplate.Instantiate();
        _environmentFloor->Initialize(foot - kUp * theme.floorDownOffset, Vec3(size, 1), theme.floorMaterial);
    }
    if (theme.ambientParticleSystem) {
        _environmentAmbientParticles = theme.ambientParticleSystem.Instantiate(foot, {});
        _environmentAmbientParticles->Initialize(bounds.size, theme.ambientAdditionalOffset);
    }
}

void EnvironmentController::ApplyFogAndSkybox() {
    const EnvironmentConfig& theme = **CurrentEnvironment;
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = theme.fogEnabled;
    settings.fogColor = theme.fogColor;
    settings.fogStartDistance = theme.fogStartDistance;
    settings.fogEndDistance = theme.fogEndDistance;
    // OnUpdate turns whichever skybox is set here.
    settings.skybox = theme.skyboxMaterial;
}

void EnvironmentController::SpawnStartArea(const SpawnedTrack& track) {
    const bool isLoop = track.config->isLoop;
    const Template<>& area = isLoop ? CurrentEnvironment->startAreaOnLoop : CurrentEnvironment->startArea;
    // Both parents start out as the start area. On a loop that is also the finish; otherwise
    // SpawnEndArea replaces the end parent later. The track needs at least one segment.
    _startParticleParent = _endParticleParent = area.Instantiate(At(track.segmentViews, 0)->rootTransformCached);
    _startParticleParent->SetLocalPosition(isLoop ? _config->startAreaPositionLoop : _config->startAreaPositionNormal);
}

// Takes the track by value, because the routine goes on after the wait, when a reference from the
// caller might no longer hold.
Routine EnvironmentController::SpawnEndArea(SpawnedTrack track) {
    co_await RealTime(250ms);
    // The finish stands at the race's own distance along the spline, which need not be the
    // spline's end.
    const SplineSample finish = track.spline->Evaluate(track.config->raceNormalizedDistance);
    _endParticleParent = CurrentEnvironment->finishArea.Instantiate(finish.position, finish.Rotation());
}

void EnvironmentController::SpawnFireworks() {
    if (_config->startFireworks) startFireworks = _config->startFireworks.Instantiate();
}

void EnvironmentController::PlayStartFireworks() {
    // The parent comes from SpawnStartArea, so a track must have been dressed before the race
    // starts.
    if (startFireworks)
        PlayUnder(*startFireworks, *_startParticleParent, _config->additionLocalPositionOnStartFirework);
}

void EnvironmentController::InitFireworksIfPlayer(RaceCarController& car, int /*place*/) {
    if (RaceController::IsPlayer(car)) RequestEndFireworks();
}

Routine EnvironmentController::RequestEndFireworks() {
    co_await RealTime(100ms);
    // Both flags rise together, so OnUpdate can't fire before the camera is done. If the player
    // finishes at 0 s and the transition ends at 1 s, they rise at 0.1 s, the wait ends at 1.3 s,
    // and the next update plays the fireworks.
    needsToSpawnParticles = waitsForCameraTransitionEnd = true;
}

Routine EnvironmentController::CheckTransitionEnd() {
    co_await RealTime(300ms);
    waitsForCameraTransitionEnd = false;
}

void EnvironmentController::PlayEndFireworks() {
    // Cleared before anything else, so one request plays at most once, even when there is no
    // parent or no effect to play.
    needsToSpawnParticles = false;
    if (_endParticleParent && _config->endFireworks)
        PlayUnder(*_config->endFireworks.Instantiate(), *_endParticleParent,
                  _config->additionLocalPositionOnEndFirework);
}

}  // namespace race
