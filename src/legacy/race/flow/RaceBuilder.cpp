/*
 * Moves the game from the merge screen into a race and back. `BuildRace` picks the race from the
 * number of wins, sets its weather and creates the map; `OnRaceFinished` saves a win, destroys the
 * map and reopens the city. `_selectedRace` and `_createdNewRaceMap` carry the state between the
 * two calls.
 */
#include "legacy/race/flow/RaceBuilder.h"

#include "core/DataManager.h"
#include "core/screens/CanvasManager.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "legacy/race/flow/RaceManagerVantor.h"
#include "merge/board/MergeGame.h"
#include "merge/road/CameraManager.h"
#include "merge/road/EnvironmentManager.h"

namespace legacy {
namespace {

using core::CanvasID;
using merge::CameraManager;

constexpr int kRacesPerCycle = 20;
constexpr float kTransitionSeconds = 2;

}  // namespace

void RaceBuilder::RegisterInstance() {
    MonoSingleton::RegisterInstance();
    _canvasManager = core::CanvasManager::Instance();
    _mergeGame = _canvasManager->GetCanvas<merge::MergeGame>();
}

void RaceBuilder::BuildRace(RaceDificulties raceDifficulty) {
    Log::Info("{}", EnumName(raceDifficulty));
    CameraManager::instance->CencelSequencedCameraBlend("CM_MainCamera", 0.1f, BlendStyle::Cut);

    // With 27 wins the index is 7, and a list of 5 races then gives entry 2. The map still
    // receives 7 in `InitRace`. The `max` only keeps an empty list from causing a division by
    // zero.
    const int raceIndex = core::CurrentCar()->winedRaceCount % kRacesPerCycle;
    _selectedRace = At(races->RaceList, raceIndex % std::max(Count(races->RaceList), 1));
    _raceDifficulty = raceDifficulty;

    _canvasManager->OpenCanvasById(CanvasID::Transition);
    _canvasManager->CloseCanvasById(CanvasID::MergeScreen);
    ApplyWeather();
    // A map that still stands is kept, so a second call before the race ends creates no other.
    if (!_createdNewRaceMap) CreateMap(raceIndex);
    tween::After(this, kTransitionSeconds, [this] { _canvasManager->CloseCanvasById(CanvasID::Transition); });
}

void RaceBuilder::OnRaceFinished(int placement) {
    // The cameras are reset through the map's own manager, so this has to come before the map is
    // destroyed.
    _createdNewRaceMap->Get<RaceManagerVantor>()->ResetCameras();
    ClearWeather();
    if (placement <= 1) {
        core::CurrentLevel().LevelUp();
        core::CurrentCar()->AddWinnedRaceCount();
    }
    // The exchange also empties the field, which is what lets the next `BuildRace` create a map.
    std::exchange(_createdNewRaceMap, nullptr)->Destroy();
    merge::EnvironmentManager::Instance().OpenCurrentCity();
    _mergeGame->Object().SetActive(true);
}

void RaceBuilder::ApplyWeather() const {
    RenderSettings& air = RenderSettings::Current();
    air.fog = _selectedRace.IsFogActive;
    // A race without a skybox keeps the present one; `ClearWeather` puts back the default in
    // either case.
    if (_selectedRace.LevelSkybox) air.skybox = _selectedRace.LevelSkybox;
    CameraManager::instance->OverlayCameraHolderSetActive(true);
    CameraManager::instance->OpenOverlayParticles(_selectedRace.OverlayParticles);
}

void RaceBuilder::ClearWeather() const {
    RenderSettings& air = RenderSettings::Current();
    air.fog = false;
    air.skybox = _defaultSkybox;
    // Relies on `_selectedRace` being unchanged since `ApplyWeather`, so that the particles closed
    // are the ones that were opened.
    CameraManager::instance->CloseOverlayParticles(_selectedRace.OverlayParticles);
    CameraManager::instance->OverlayCameraHolderSetActive(false);
}

void RaceBuilder::CreateMap(int raceIndex) {
    const Template<>& map = Resources<Template<>>::Load("Maps/" + _selectedRace.RaceTemplateName);
    _createdNewRaceMap = map.Instantiate(_raceInstantiatePosition->Position(), {});
    _createdNewRaceMap->Get<RaceManagerVantor>()->InitRace(_raceDifficulty, raceIndex);
}

}  // namespace legacy
