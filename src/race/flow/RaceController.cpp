/*
 * Builds a race when a track is spawned and carries it through to the result screen. Initialize
 * refills the per-car maps and creates the widgets, and LineUp places the cars a moment later;
 * panels closing in the UI lead to StartCountdown. OnUpdate then runs a frame in a fixed order:
 * countdown, movement, finish checks, ranking. _carsPodiumPositions ties these steps together: at
 * 0 a car is driven and ranked, and once it holds a place the car glides to its parking spot and
 * keeps its position.
 */
#include "race/flow/RaceController.h"

#include "core/DataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/spline/Spline.h"
#include "engine/storage/Prefs.h"
#include "race/car/RaceCarController.h"
#include "race/car/RaceCarView.h"
#include "race/flow/AnalyticsService.h"
#include "race/flow/Opponents.h"
#include "race/flow/RaceConfig.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/hud/RaceCrownView.h"
#include "race/hud/RacePositionWidgetView.h"
#include "race/hud/RaceProfileWidgetView.h"
#include "race/hud/RaceSpeedWidgetView.h"
#include "race/hud/RaceUIView.h"
#include "race/hud/RaceWinCanvas.h"
#include "race/track/TrackController.h"
#include "services/analytics/ZenitManager.h"

namespace race {
namespace {

/// 1 for an even number and -1 for an odd one.
float AlternateSides(int number) {
    return number % 2 == 0 ? 1 : -1;
}

}  // namespace

bool RaceController::IsCarAtFinishLine(const Ref<RaceCarController>& car) {
    return CarsPodiumPositions().at(car) != 0;
}

bool RaceController::IsPlayer(const RaceCarController& car) {
    return &car == CarPlayer().Get();
}

int RaceController::GetNpcCarLevel(int index) {
    return At(*CarsNpcLevels, index);
}

// The index in CarsNpc is also the index in CarsNpcLevels, because InitializeCars fills the levels
// in that order.
int RaceController::GetNpcCarLevel(const Ref<RaceCarController>& car) {
    const auto found = std::ranges::find(CarsNpc(), car);
    return found == CarsNpc().end() ? -1 : GetNpcCarLevel(static_cast<int>(found - CarsNpc().begin()));
}

void RaceController::OnAdded() {
    _instance = this;
}

void RaceController::OnCreate() {
    _analyticsService = std::make_shared<AnalyticsService>();
    // The start is a chain: the NOS panel closing opens the player holder, and the holder closing
    // starts the countdown.
    TrackController::OnTrackSpawned.Add(this, &RaceController::Initialize);
    _raceUIView->OnNOSPanelDisabled.Add(this, &RaceController::ActivatePlayerHolder);
    _raceUIView->OnNOSPanelDisabled.Add(this, &RaceController::AddNosIfRvWatched);
    _raceUIView->OnPlayerHolderDisabled.Add(this, &RaceController::StartCountdown);
}

void RaceController::Initialize(const SpawnedTrack& track) {
    Spline = track.spline;
    _carsAtFinishLine = 0;
    _lapCount = TrackController::CurrentTrackData->lapCount;
    isTrackLoop = TrackController::CurrentTrackData->isLoop;
    _raceStarted = _raceFinished = _raceEnded = false;

    // Cars come first, as the widgets hang on their views and read the profiles and positions that
    // AddCar stores.
    InitializeCars();
    SpawnWidgets();
    OnInitialized.Raise();
    LineUp();
}

void RaceController::InitializeCars() {
    Cars->clear();
    CarsNpcLevels->clear();
    _carsRacePositions.clear();
    _carsPodiumPositions.clear();
    profilesByControllers.clear();

    AddCar(_carPlayer, {.name = "YOU"});
    ProfileDraw profiles(*_config);
    for (int i = 0; i < Count(_carsNpc); ++i) {
        CarsNpcLevels->push_back(DrawOpponentLevel(*_aiConfig, RaceInitializerNorvale::RaceLevel, i));
        AddCar(_carsNpc[i], profiles.Next());
        _carsNpc[i]->Object().SetActive(false);
    }
}

// Every car needs its entries in both maps before the first frame, since later lookups use at(),
// which throws on a missing key. All start at position 1, so the first ranking reports a change
// for those that are not in front.
void RaceController::AddCar(const Ref<RaceCarController>& car, RaceCarProfile profile) {
    Cars->push_back(car);
    _carsPodiumPositions[car] = 0;
    _carsRacePositions[car] = 1;
    car->Initialize();
    profilesByControllers.push_back({car, std::move(profile)});
}

void RaceController::SpawnWidgets() {
    _playersSpeedometer = _config->speedometerWidgetTemplate.Instantiate(_carPlayer->view->transformCached);
    _playersSpeedometer->Initialize(_carPlayer, _cameraTransform);

    for (const Ref<RaceCarController>& car : *Cars) {
        _config->positionWidgetTemplate.Instantiate(car->view->transformCached)->Initialize(car, _cameraTransform);
        // Raised after the widget is set up, so that one listening for it hears its starting
        // position.
        OnCarRacePositionChanged.Raise(*car, _carsRacePositions.at(car));
    }
    for (const auto& [car, profile] : profilesByControllers) {
        if (car != _carPlayer)
            _config->profileWidgetTemplate.Instantiate(car->view->transformCached)
                ->Initialize(profile, _cameraTransform);
    }
    // The crown is made once and reused if another track is initialized.
    if (!_crownView) _crownView = _config->crownTemplate.Instantiate();
}

Routine RaceController::LineUp() {
    co_await RealTime(250ms);
    PlaceCarsOnSpline();
    CalculateFinalPositions();
}

/// The player starts last. A loop's grid is measured back from the line, so there the order is turned round.
void RaceController::PlaceCarsOnSpline() {
    const int carCount = Count(*Cars);
    for (int i = 0; i < carCount; ++i) {
        // With six cars, the player (i = 0) gets slot 5 on a loop and slot 0 on an open track.
        const int slot = isTrackLoop ? carCount - 1 - i : i;
        const float forward =
            TrackController::CurrentTrackData->initialForwardOffset + _config->initialForwardPerCarOffset * slot;
        (*Cars)[i]->PlaceOnSpline(forward, _config->initialSideOffset * AlternateSides(i), isTrackLoop);
    }
}

// Works out the parking spot for each place in advance; MoveCars looks them up by place. The
// winner parks furthest on: of six cars, place 1 gets five per-car steps beyond
// finishForwardOffset and place 6 gets none. Odd and even places take opposite sides.
void RaceController::CalculateFinalPositions() {
    const int carCount = Count(*Cars);
    const double finishLine = TrackController::CurrentTrackData->raceNormalizedDistance;
    for (int place = 1; place <= carCount; ++place) {
        const float forward = _config->finishForwardOffset + _config->finishForwardOffsetPerCar * (carCount - place);
        const float side = _config->finishSideOffset * TrackController::TrackRadius * AlternateSides(place);
        _racePositionsToWorldPositions[place] =
            Spline->Evaluate(Spline->Travel(finishLine, forward)).Offset(kRight * side);
    }
}

void RaceController::ActivatePlayerHolder(bool) {
    _raceUIView->ActivatePlayerHolder(profilesByControllers);
}

// Announces the full number at once and leaves a second on the timer. A countdown of 3 thus shows
// 3, 2, 1, 0 and starts the race after three seconds.
void RaceController::StartCountdown() {
    _countdown = true;
    _countDownTimer = 1;
    _countDownAmount = _config->countdown;
    services::ZenitManager::Instance().RaceStarted(
        core::CurrentCar()->winedRaceCount + 1, core::CurrentLevel().ReplayAmount,
        Prefs::GetString("RaceStartLocation", "default"), TrackController::CurrentTrackData->id);
    OnCountdown.Raise(_countDownAmount);
}

void RaceController::OnUpdate() {
    // A track that could not be built has logged why, and leaves no race to run.
    if (profilesByControllers.empty()) return;

    if (_countdown) TickCountdown();
    MoveCars();
    // Cars that cross in the same frame take their places in the order of Cars, so the player goes
    // ahead of the opponents.
    for (const Ref<RaceCarController>& car : *Cars)
        if (!IsCarAtFinishLine(car) && IsPastFinishLine(*car)) FinishCar(*car);
    RankCars();
}

void RaceController::TickCountdown() {
    _countDownTimer -= Time::Delta();
    if (_countDownTimer > 0) return;

    // Adding 1 instead of setting it keeps the overshoot: a timer at -0.02 gives the next number
    // 0.98 seconds, so long frames do not stretch the countdown.
    _countDownTimer += 1;
    OnCountdown.Raise(--_countDownAmount);
    if (_countDownAmount > 0) return;

    // The flags and the start time are set before the event, so that listeners already see a
    // started race.
    _countdown = false;
    _raceStarted = true;
    RaceStartTime = Time::Now();
    OnStarted.Raise();
}

void RaceController::MoveCars() {
    for (const Ref<RaceCarController>& car : *Cars) {
        const int place = _carsPodiumPositions.at(car);
        if (place == 0) {
            car->Drive();
            continue;
        }
        SceneObject& parking = *car->transformCached;
        // Covers a share of the remaining gap, so the car slows as it nears its spot: at speed 10
        // and 60 frames a second, about a sixth per frame.
        parking.SetPosition(Lerp(parking.Position(), _racePositionsToWorldPositions.at(place),
                                 _config->finishLerpToPositionSpeed * Time::Delta()));
    }
}

bool RaceController::IsPastFinishLine(const RaceCarController& car) const {
    // Progress counts in laps here: with a lapCount of 3, a car finishes at 3.0. An open track
    // compares the position along the spline with the line's own.
    return isTrackLoop ? car.Progress() >= _lapCount
                       : car.NormalizedSplinePosition() >= TrackController::CurrentTrackData->raceNormalizedDistance;
}

void RaceController::FinishCar(RaceCarController& car) {
    const int place = ++_carsAtFinishLine;
    // Stored before any event is raised, so that listeners asking IsCarAtFinishLine get true. It
    // also stops OnUpdate from finishing the car twice.
    _carsPodiumPositions[car] = place;
    // Two cars over the line in one frame may have changed places since the last ranking: the badge shows the place
    // that this one won.
    if (std::exchange(_carsRacePositions[car], place) != place) OnCarRacePositionChanged.Raise(car, place);
    car.Stop();
    if (IsPlayer(car)) _playersSpeedometer->Object().SetActive(false);

    OnCarCrossedFinishLine.Raise(car, place);
    // The exchange returns the old flag, so OnFinished is raised for the first car alone.
    if (!std::exchange(_raceFinished, true)) OnFinished.Raise();
    if (place == Count(*Cars)) {
        _raceEnded = true;
        OnEnded.Raise();
    }
    if (IsPlayer(car)) ShowResults();
}

void RaceController::RankCars() {
    std::vector<Ref<RaceCarController>> lastToFirst = *Cars;
    // Sorted by rising progress, so the leader is at the back: of six cars, index 5 is position 1
    // and index 0 is position 6. The sort is stable, so on equal progress a car earlier in Cars
    // ranks behind.
    std::ranges::stable_sort(lastToFirst, {}, [](const auto& car) { return car->Progress(); });

    for (int i = 0; i < Count(lastToFirst); ++i) {
        const Ref<RaceCarController>& car = lastToFirst[i];
        const int position = Count(lastToFirst) - i;
        // Finished cars keep the place they won, but still fill a slot in the sort, so the cars
        // behind them count them.
        if (IsCarAtFinishLine(car) || _carsRacePositions.at(car) == position) continue;
        _carsRacePositions[car] = position;
        OnCarRacePositionChanged.Raise(*car, position);
    }

    // A leader that has finished stays leader. The null test comes before the lookup because there
    // may be no leader yet.
    if (CarLeader == lastToFirst.back() || (CarLeader && IsCarAtFinishLine(CarLeader))) return;
    CarLeader = lastToFirst.back();
    OnLeaderChanged.Raise(*CarLeader);
}

Routine RaceController::ShowResults() {
    co_await RealTime(4000ms);
    const int place = _carsPodiumPositions.at(_carPlayer);
    RaceWinCanvas& results = *_raceWinCanvas;
    results.SetParticleOpen(place);
    results.SetWinOrLoseBackground(place);
    results.SetYouGotRewardOpen(place);
    results.SetRewardMoneyObjectOpen(place);
    results.SetNewTileOpen(place);
    // _carsAtFinishLine is read after the wait, so it includes cars that finished during those
    // four seconds.
    results.SetRankingList(_carsAtFinishLine, place, profilesByControllers, _carsPodiumPositions);
    results.Object().SetActive(true);
    results.OnOpenWinCanvas();
}

}  // namespace race
