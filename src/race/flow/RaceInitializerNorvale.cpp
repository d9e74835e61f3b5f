#include "race/flow/RaceInitializerNorvale.h"

#include "core/DataManager.h"
#include "core/screens/CanvasManager.h"
#include "core/sound/SoundManager.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "merge/board/MergeGame.h"
#include "merge/leaderboard/Leaderboard.h"
#include "merge/popups/BasicPopUp.h"
#include "merge/popups/RateUsPopUp.h"
#include "merge/road/EnvironmentManager.h"
#include "race/flow/RaceConfig.h"
#include "sdk/QVKBanners.h"
#include "services/adverts/InterstitialsAndBannerController.h"
#include "services/remote/ABTestManager.h"

namespace race {
namespace {

using services::EInterstitialLocation;
using services::EInterstitialShowStatus;
using services::InterstitialsAndBannerController;
using Velloc::FakeLeaderboard::Leaderboard;

/// From the load of the board's scene to the pop-ups of a win.
constexpr auto kPopUpsDelay = 400ms;
constexpr float kRacePhysicsStep = 0.015f;
constexpr float kMergePhysicsStep = 0.02f;
constexpr int kFrameRate = 60;
constexpr int kWinsToAskForRating = 4;
constexpr const char* kMergeMusic = "MergeBG";
constexpr const char* kRaceMusic = "RaceBG";

void SetPace(float physicsStep) {
    Time::SetFixedStep(physicsStep);
    Time::SetTargetFrameRate(kFrameRate);
}

void UsePipeline(const char* name) {
    RenderPipeline::SetActive(Resources<RenderPipelinePtr>::Load(name));
}

/// A save point of both files at once, for a moment that a session may end right after.
void SaveNow() {
    core::DataManager::Instance().Save();
    Prefs::Save();
}

/// Opens the pop-ups that the last win left due, once: the save says that they have been shown, so that a session
/// that ends later doesn't bring them back.
void ShowWinPopUps(merge::MergeGame& screen) {
    if (!std::exchange(core::CurrentLevel().isWinPopUpDue, false)) return;
    SaveNow();
    // It opens only while the board can grow, and so only after a win that brought a tile.
    screen.TileUnlock_PopUp->OpenUp();
    const int wins = core::CurrentCar()->winedRaceCount;
    if (wins == kWinsToAskForRating) screen.RateUs_PopUp->OpenUp();
    if (wins == services::ABTestManager::Instance().garageUnlockLevel) screen.GarageUnlock_PopUp->OpenUp();
}

}  // namespace

void RaceInitializerNorvale::OnCreate() {
    _raceConfig = raceConfig;
    _defaultSkybox = defaultskybox;
    RemoveAdBlockage();
}

void RaceInitializerNorvale::OnStart() {
    // On the way back the switch opens them. A board that opens otherwise, after a restart, opens what a claimed win
    // left due, as the way back would have.
    if (!_switch->IsRunning() && core::CurrentLevel().isWinPopUpDue) ShowWinPopUpsLater();
}

Routine RaceInitializerNorvale::ShowWinPopUpsLater() {
    co_await RealTime(kPopUpsDelay);
    if (const Ref<merge::MergeGame> screen = Scenes::Find<merge::MergeGame>()) ShowWinPopUps(*screen);
}

const RaceConfig& RaceInitializerNorvale::Config() {
    if (!*_raceConfig) throw Error("No scene has had a RaceInitializerNorvale yet");
    return **_raceConfig;
}

int RaceInitializerNorvale::PlayedRaceAmount() {
    return Prefs::GetInt(HasFirstRacePlayedKey, 0);
}

void RaceInitializerNorvale::RemoveAdBlockage() {
    if (PlayedRaceAmount() >= Config().finishedRaceAmountBeforeInterstitials)
        InterstitialsAndBannerController::RemoveBlockage(EInterstitialShowStatus::InitialBlock);
}

void RaceInitializerNorvale::OpenRaceScene(const std::string& difficulty, int customRaceId) {
    if (!_switch->IsRunning()) _switch = SwitchToRace(difficulty, customRaceId);
}

void RaceInitializerNorvale::KeepOutcome(bool isWin) {
    Prefs::SetInt(HasFirstRacePlayedKey, Saturate(PlayedRaceAmount() + 1.0));
    if (isWin) {
        core::CurrentLevel().LevelUp();
        core::CurrentCar()->AddWinnedRaceCount();
        const int tileCap = services::ABTestManager::Instance().max_tile_amount;
        if (core::CurrentTiles()->activeTile < tileCap) core::CurrentTiles()->AddTile(tileCap);
        core::CurrentLevel().isWinPopUpDue = true;
    }
    // Whatever ends the session from here on, the race comes back counted, and counted once, in both files.
    SaveNow();
}

void RaceInitializerNorvale::OpenMergeScene(bool isWin) {
    if (!_switch->IsRunning()) _switch = SwitchToMerge(isWin);
}

Routine RaceInitializerNorvale::SwitchToRace(std::string difficulty, int customRaceId) {
    sdk::QVKBanners::Hide();
    const auto parsed = EnumFromName<core::ERaceDifficulty>(difficulty);
    if (!parsed) throw Error("\"{}\" is not a race difficulty", difficulty);
    Difficulty = *parsed;

    tween::KillAll();
    SetPace(kRacePhysicsStep);
    FreezeSavedState(customRaceId);
    KeepOverlays();

    co_await RealTime(500ms);
    Scenes::Load(Config().raceSceneName);
    UsePipeline(kRacePipeline);
    core::SoundManager::Instance->PlayBG(kRaceMusic);
}

void RaceInitializerNorvale::FreezeSavedState(int customRaceId) {
    const auto items = core::CurrentItems();
    CarEngineLevel = items->GetHighestItemLevelByType(core::ItemType::Engine);
    CarBodyLevel = items->GetHighestItemLevelByType(core::ItemType::Body);
    CarWheelLevel = items->GetHighestItemLevelByType(core::ItemType::Tires);

    const auto car = core::CurrentCar();
    CarMaterialIndex = car->selectedColorIndex;
    CarDecalIndex = car->selectedStickerIndex - 1;
    CarUnderLightIndex = car->selectedUnderlightIndex - 1;
    RaceLevel = customRaceId == kNextRace ? car->winedRaceCount : customRaceId;
}

void RaceInitializerNorvale::KeepOverlays() {
    core::CanvasManager& screens = core::CanvasManager::Instance();
    screens.OpenCanvasById(core::CanvasID::Transition);
    TransitionCanvas = screens.FindCanvas(core::CanvasID::Transition);
    TransitionCanvas->Object().KeepAcrossLoads();
    Leaderboard::Instance()->Object().KeepAcrossLoads();
}

Routine RaceInitializerNorvale::SwitchToMerge(bool isWin) {
    co_await RealTime(200ms);
    SetPace(kMergePhysicsStep);
    // A race that was opened some other way than from the board has neither of the two to hand back.
    if (TransitionCanvas) {
        TransitionCanvas->Object().SetActive(true);
        TransitionCanvas->OnOpen();
    }
    if (const Ref<Leaderboard> kept = Leaderboard::Instance()) kept->Object().Destroy();
    tween::KillAll();
    RemoveAdBlockage();

    Scenes::Load(Config().mergeSceneName);
    RenderSettings::Current().fog = false;
    RenderSettings::Current().skybox = _defaultSkybox;
    UsePipeline(kMergePipeline);

    co_await RealTime(kPopUpsDelay);
    InterstitialsAndBannerController::RemoveBlockage(
        EInterstitialShowStatus::InitialBlock,
        isWin ? EInterstitialLocation::RaceWin : EInterstitialLocation::RaceLose);
    if (TransitionCanvas) TransitionCanvas->Object().Destroy();
    const Ref<merge::MergeGame> screen = Scenes::Find<merge::MergeGame>();
    ShowWinPopUps(*screen);

    co_await RealTime(200ms);
    screen->ResetItems();
    screen->ResetHeightAndWithItemImage();
    merge::EnvironmentManager::Instance().OpenSpesificCity(merge::CityOfWins(core::CurrentCar()->winedRaceCount));
    // Only in place of the race's music. The board started its own when it opened (starting that again would be heard
    // as a jump), and a screen opened since, such as the garage, has started the music that it wants.
    core::SoundManager& sound = *core::SoundManager::Instance;
    if (sound.activebg == kRaceMusic) sound.PlayBG(kMergeMusic);
    sdk::QVKBanners::Show();
}

}  // namespace race
