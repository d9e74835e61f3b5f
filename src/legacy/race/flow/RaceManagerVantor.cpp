/*
 * Takes a race from a shuffled grid to the result panel, with `allCars` as the shared state: its
 * order is the order of places. InitRace must come before StartRace, which runs the driver cards
 * beside a timed sequence that ends in LetCarsGo. From then on each update sorts the cars again,
 * until the player's finish freezes the order. The ranking then joins the cars that RaceFinish has
 * recorded with those still on the road.
 */
#include "legacy/race/flow/RaceManagerVantor.h"

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "legacy/race/cars/EnemyBuilder.h"
#include "legacy/race/cars/EnemyCarVantor.h"
#include "legacy/race/flow/NOSPanel.h"
#include "legacy/race/flow/RaceFinish.h"
#include "merge/road/CameraManager.h"
#include "race/hud/PlayerHolder.h"
#include "race/hud/RaceWinCanvas.h"

namespace legacy {
namespace {

using merge::CameraManager;

constexpr float kCardInterval = 1;
constexpr float kResultDelay = 3;
constexpr int kImpossibleRunaways = 3;

// Read back from the rival's own widgets, so these must be filled before the intro or the ranking
// asks.
race::RaceCarProfile DriverOf(const EnemyBuilder& rival) {
    return {rival.nameTxt->Text(), rival.countryImage->GetSprite(), rival.playerImage->GetSprite()};
}

}  // namespace

void RaceManagerVantor::InitRace(RaceDificulties dificulty, int raceIndex) {
    _dificulty = dificulty;
    _raceIndex = raceIndex;
    ShowStartAnimations(false);
    nosPanel->OpenNOSRV();
    CameraManager::instance->AddCameraOutSource(playerCam);
    CameraManager::instance->OpenCamera(playerCam->Object().Name(), 0.1f, BlendStyle::Cut);

    // A Fisher-Yates shuffle, from the last index down.
    for (int i = Count(allCars) - 1; i > 0; --i) std::swap(At(allCars, i), At(allCars, Random::Range(0, i + 1)));
    raceFinish->Init(this);
    // Sorts before the cars are set out, so that the car in place 1 gets slot 0. The sort is
    // stable, so cars with equal progress keep their shuffled order.
    LookCarPlacements();
    InitializeAllCars();
    if (!playerHolder) playerHolder = Scenes::Find<race::PlayerHolder>();
}

void RaceManagerVantor::InitializeAllCars() {
    for (int i = 0; i < Count(allCars); ++i) At(allCars, i)->Init(At(carStartPositions, i));
}

void RaceManagerVantor::StartRace() {
    playerHolder->OpenPlayerHolder();
    // Not waited for: the cards come up while the sequence below counts. Five rivals at a second
    // each fit into the 6 seconds of the intro, and the cars go 8.4 seconds after this call.
    OpenCarsOneByOne();
    tween::Sequence(this).Wait(kIntroSeconds).Call([this] { StartCountdown(); }).Wait(kCountdownSeconds).Call([this] {
        LetCarsGo();
    });
}

Routine RaceManagerVantor::OpenCarsOneByOne() {
    for (const Ref<EnemyBuilder>& rival : AllCarsToEnemyBuilderList(allCars)) {
        rival->Object().SetActive(true);
        const race::RaceCarProfile driver = DriverOf(*rival);
        playerHolder->SetupPlayerContainer(driver.icon, driver.flag, driver.name, rival->CarLevel());
        co_await GameTime(kCardInterval);
    }
}

void RaceManagerVantor::StartCountdown() {
    playerHolder->ClosePlayerHolder();
    ShowStartAnimations(true);
    startAnim->SetTrigger("Start");
    holdToRaceAnim->SetTrigger("Start");
}

void RaceManagerVantor::LetCarsGo() {
    ShowStartAnimations(false);
    StartRaceAllCars();
    raceStarted = placementUpdate = true;
    SetEnemyStates();
}

void RaceManagerVantor::ShowStartAnimations(bool shown) {
    startAnim->Object().SetActive(shown);
    holdToRaceAnim->Object().SetActive(shown);
}

void RaceManagerVantor::StartRaceAllCars() {
    for (const Ref<CarBase>& car : allCars) car->StartRace();
}

// Hands out `ImposibleState` from the front of the placement order until `runaways` is used up.
// With 3, the three foremost rivals get it and the rest get `NormalState`. A car that isn't an
// EnemyCarVantor is passed over without using one up, and `Error` leaves the states as they are.
void RaceManagerVantor::SetEnemyStates() {
    int runaways = 0;
    switch (_dificulty) {
        case RaceDificulties::Easy: Log::Info("Easy"); break;
        case RaceDificulties::Challenging:
            Log::Info("Challenging");
            runaways = Random::Range(0, 2);
            break;
        case RaceDificulties::Impossible: runaways = kImpossibleRunaways; break;
        case RaceDificulties::Error: return;
    }
    for (const Ref<CarBase>& car : allCars)
        if (const auto rival = car.As<EnemyCarVantor>())
            rival->SetAIState(runaways-- > 0 ? AIStates::ImposibleState : AIStates::NormalState, _dificulty);
}

void RaceManagerVantor::OnUpdate() {
    if (raceStarted && placementUpdate) LookCarPlacements();
}

void RaceManagerVantor::LookCarPlacements() {
    // Ascending, so the smallest `lastGroundPercent` leads: 0.2 is place 1 and 0.5 is place 2.
    // Being stable, it doesn't let level cars swap places from frame to frame.
    std::ranges::stable_sort(allCars, {}, [](const Ref<CarBase>& car) { return car->lastGroundPercent; });
    for (int i = 0; i < Count(allCars); ++i) At(allCars, i)->UpdatePlacement(i + 1);
}

Ref<CarBase> RaceManagerVantor::GetCarFrontPlacement(int playerPosition) const {
    // Places count from 1 and indices from 0, so the car ahead of place 3 is at index 1.
    return playerPosition > 1 ? At(allCars, playerPosition - 2) : nullptr;
}

std::vector<Ref<EnemyBuilder>> RaceManagerVantor::AllCarsToEnemyBuilderList(const std::vector<Ref<CarBase>>& ranks) {
    std::vector<Ref<EnemyBuilder>> builders;
    for (const Ref<CarBase>& car : ranks)
        if (!car->isPlayer) builders.push_back(car->Object().Get<EnemyBuilder>());
    return builders;
}

Routine RaceManagerVantor::PlayerFinishRace(int playerRacePlacement) {
    // Stops the sorting in OnUpdate at once, while cars that cross during the wait below still
    // join the finishers and are ranked by their crossing.
    placementUpdate = false;
    co_await GameTime(kResultDelay);

    _raceWinCanvas->raceIndex = _raceIndex;
    _raceWinCanvas->SetParticleOpen(playerRacePlacement);
    _raceWinCanvas->SetWinOrLoseBackground(playerRacePlacement);
    ShowRanking(playerRacePlacement);
    _raceWinCanvas->OnOpenWinCanvas();
}

void RaceManagerVantor::ShowRanking(int playerRacePlacement) {
    // A copy, so that adding the unfinished cars leaves the list of RaceFinish alone. They follow
    // in the frozen order: if three cars have crossed, the first of the others comes fourth.
    std::vector<Ref<CarBase>> ranks = raceFinish->Finishers();
    for (const Ref<CarBase>& car : allCars)
        if (!raceFinish->HasFinished(car)) ranks.push_back(car);

    std::vector<race::RankedRival> rivals;
    for (const Ref<EnemyBuilder>& rival : AllCarsToEnemyBuilderList(ranks))
        rivals.push_back({DriverOf(*rival), rival->CarLevel()});
    _raceWinCanvas->ShowRanking(playerRacePlacement, rivals);
    _raceWinCanvas->SetYouGotRewardOpen(playerRacePlacement);
    _raceWinCanvas->SetRewardMoneyObjectOpen(playerRacePlacement);
}

// The counterpart of the two AddCameraOutSource calls, for `playerCam` in InitRace and for
// `finishCam` in RaceFinish::Init.
void RaceManagerVantor::ResetCameras() {
    CameraManager::instance->DeleteCamera(playerCam);
    CameraManager::instance->DeleteCamera(raceFinish->finishCam);
}

}  // namespace legacy
