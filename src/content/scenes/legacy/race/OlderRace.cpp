/*
 * Adds the older race to the main scene as a button, a RaceBuilder and one map template per city.
 * A map is built only when its template is used, and its result screen gets a callback that leads
 * back to the board. That callback reports the finishing position first, then restores the street,
 * then the merge screen. RaceList and DefineMap both take a map's name from MapName, which ties a
 * race to its template.
 */
#include "content/scenes/legacy/race/OlderRace.h"

#include "content/models/world/City.h"
#include "content/models/world/Weather.h"
#include "content/scenes/legacy/race/OlderMap.h"
#include "content/scenes/legacy/race/TrackPieces.h"
#include "content/scenes/main/MainScene.h"
#include "content/widgets/Widgets.h"
#include "core/DataManager.h"
#include "core/assets/RaceButtonSO.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "legacy/race/flow/GameManager.h"
#include "legacy/race/flow/RaceBuilder.h"
#include "legacy/race/flow/RaceManagerVantor.h"
#include "merge/board/MergeGame.h"
#include "merge/hud/CountryNameComponent.h"
#include "merge/hud/LevelCounterComponent.h"
#include "merge/hud/NewRaceButtonComponent.h"
#include "merge/road/CameraManager.h"
#include "merge/road/EnvironmentManager.h"
#include "race/hud/RaceWinCanvas.h"
#include "services/remote/ABTestManager.h"

namespace content {
namespace {

using core::OverlayParticleTypes;
using legacy::RaceBuilder;

constexpr int kRaceCount = 20;
/// Out of sight of the street behind the board, which carries on meanwhile.
constexpr Vec3 kMapPosition{2500, 0, 0};

std::string MapName(int city) {
    return "Classic" + CityAt(city).id;
}

void ResumeStreet() {
    // Worked out again from the current number of wins, as the race just finished may have led to
    // another city.
    ApplyCityAtmosphere(merge::CityOfWins(core::CurrentCar()->winedRaceCount));

    const Ref<merge::CameraManager> cameras = merge::CameraManager::instance;
    cameras->OpenCamera(cameras->firstCamName, 0, BlendStyle::Cut);
    // Only once the cut has been made, or the view would drift all the way from the finish line.
    tween::After(cameras, 0.5f, [cameras] {
        // Another race may have begun within the half second. Its manager is then in the scene,
        // and the street's camera must not take over.
        if (!Scenes::Find<legacy::RaceManagerVantor>()) cameras->PlaySeqCamera();
    });
}

/// The screen counts on being built anew after a race, and has heard nothing while it was hidden.
void ResumeMergeScreen(const MainScene& scene) {
    scene.canvases->OpenCanvasById(core::CanvasID::MergeScreen);
    scene.raceTicks->CheckRaceDoneTicks();
    scene.cityName->SetCityNameAndFlag();
    scene.raceButton->isUnlockButtonAvailable = false;
    // Told again by hand, since only the store's own save points write the file.
    core::DataManager& data = core::DataManager::Instance();
    // Sets each value to itself, which notifies its listeners without changing any data. It is
    // generic because the observables hold different types.
    const auto tellAgain = [](auto& observed) { observed.SetValue(observed.Value()); };
    tellAgain(data.ObservableMoney);
    tellAgain(data.ObservableCarData);
    tellAgain(data.ObservableUIData);
    tellAgain(data.ObservableTilesData);
    tellAgain(data.ObservableItemsData);
}

void DefineMap(const MainScene& scene, int city) {
    // Copies `scene`, since the template outlives this call. The members that the callback uses
    // must therefore be filled in before AddOlderRace runs.
    const auto build = [scene, city](SceneObject& map) -> Ref<SceneObject> {
        const Ref<race::RaceWinCanvas> result = BuildOlderMap(map, city)->_raceWinCanvas;
        // The flag is ignored, because the finishing position says more.
        result->leaveRace = [scene, result](bool /*hasWon*/) {
            RaceBuilder::Instance().OnRaceFinished(result->playerFinishPosition);
            ResumeStreet();
            ResumeMergeScreen(scene);
        };
        return map;
    };
    // The "Maps/" prefix belongs to the resource path only. RaceList stores the name without it.
    Resources<Template<>>::Define({"Maps/" + MapName(city), build});
}

std::vector<OverlayParticleTypes> WeatherOf(int city) {
    switch (CityAt(city).drift) {
        case Drift::Dust: return {OverlayParticleTypes::DustParticle};
        case Drift::Snow: return {OverlayParticleTypes::SnowParticle};
        case Drift::Petals: return {OverlayParticleTypes::SakuraParticle};
        // Any other drift gets the plain lines, so each city has one overlay.
        default: return {OverlayParticleTypes::LineParticle};
    }
}

/// Each race is held in the city that the player is in, and so keeps the street's sky.
std::shared_ptr<core::RaceListSO> RaceList() {
    const auto races = std::make_shared<core::RaceListSO>();
    // The index is a number of wins. Races that fall in the same city share one map template.
    for (int wins = 0; wins < kRaceCount; ++wins) {
        const int city = merge::CityOfWins(wins);
        races->RaceList.push_back(
            {.OverlayParticles = WeatherOf(city), .RaceTemplateName = MapName(city), .IsFogActive = true});
    }
    return races;
}

void AddGameManager(SceneObject& parent) {
    const auto manager = parent.AddChild("GameManager").Add<legacy::GameManager>();
    // One entry per race in RaceList. The speeds run from 30 to 315 in steps of 15, and the
    // upgrades from 3 to 60 in steps of 3.
    for (int race = 0; race < kRaceCount; ++race) {
        manager->minRaceSpeeds.push_back(30 + 15 * race);
        manager->minRaceUpgrates.push_back(3 + 3 * race);
    }
}

// Translates the board's difficulty into the older race's own scale. Anything but Hard and Extream
// counts as Easy.
legacy::RaceDificulties NextDifficulty() {
    using Difficulty = core::RaceButtonSO::Difficulty;
    switch (services::ABTestManager::Instance().raceButtonSo->GetDifficulty(core::CurrentCar()->winedRaceCount)) {
        case Difficulty::Hard: return legacy::RaceDificulties::Challenging;
        case Difficulty::Extream: return legacy::RaceDificulties::Impossible;
        default: return legacy::RaceDificulties::Easy;
    }
}

}  // namespace

// Expects a finished main scene: "RoadSigns" and "MainCamera" are looked up by name and used at
// once.
void AddOlderRace(MainScene& scene) {
    for (int city = 0; city < kCityCount; ++city) DefineMap(scene, city);
    // The street's signs are drawn on the screen, and must go when it does.
    Scenes::FindByName("RoadSigns")->SetParent(scene.mergeGame->Object(), Keep::Local);
    // Clears one bit and leaves the camera's other layers as they were.
    Scenes::FindByName("MainCamera")->Get<Camera>()->cullingMask &= ~MaskOf(kConfettiLayer);

    SceneObject& root = SceneObject::Create("OlderRace");
    const auto builder = root.Add<RaceBuilder>();
    builder->races = RaceList();
    builder->_defaultSkybox = CitySky(0);
    builder->_raceInstantiatePosition = root.AddChild("MapPosition", kMapPosition);
    AddGameManager(root);

    // The difficulty is asked for on each click, so it follows the wins at that moment.
    widgets::Button(*scene.hud, "LegacyRaceButton",
                    {.x = 158, .y = -330, .width = 260, .height = 120, .anchor = ui::anchor::TopLeft},
                    {.text = "RACE", .caption = "CLASSIC", .color = palette::Orange})
        .button->onClick.Add(builder, [builder] { builder->BuildRace(NextDifficulty()); });
}

}  // namespace content
