/*
 * Turns race, board, tutorial and menu events into sounds. Each handler names a config entry, and
 * InitializeView borrows a pooled view, sets up its audio source and lists it as active; the sweep
 * in OnUpdate gives views back once their sources fall silent. Engine views are also paired with
 * their cars, so that each frame can move them and adjust their pitch. The pool arrives in
 * OnStart, after the subscriptions of OnCreate, so an event raised in between plays nothing, while
 * the engine setup waits for it.
 */
#include "feedback/SoundEffectsController.h"

#include "core/DataManager.h"
#include "core/pools/ObjectPoolService.h"
#include "feedback/PlayerCar.h"
#include "feedback/SoundEffectView.h"
#include "feedback/SoundEffectsConfig.h"
#include "merge/board/Bin.h"
#include "merge/board/CreateBoxFillComponent.h"
#include "merge/board/Item.h"
#include "merge/board/MergeGame.h"
#include "merge/effects/UIHit.h"
#include "merge/effects/UiSfx.h"
#include "merge/garage/GarageItem.h"
#include "merge/garage/GarageManager.h"
#include "race/car/RaceCarConfig.h"
#include "race/car/RaceCarController.h"
#include "race/car/RaceCarView.h"
#include "race/hazards/BoostersController.h"
#include "race/hazards/CollisionsController.h"
#include "race/hazards/DynamicObstaclesController.h"
#include "race/hud/RaceWinCanvas.h"
#include "tutorial/board/FillItem.h"
#include "tutorial/board/TapComponent.h"

namespace feedback {
namespace {

using Self = SoundEffectsController;
using race::RaceController;

// A landing of exactly 0.2 is heard, one of 0.19 isn't.
constexpr float kQuietestLanding = 0.2f;

// Writes each setting that an entry holds, because a pooled source may still carry those of the
// sound before. It doesn't start the source; InitializeView does that.
void SetUp(AudioSource& source, const SoundEffectData& data) {
    source.pitch = data.randomizePitch ? Random::Range(0.0f, 1.0f) : data.pitch;
    source.clip = data.clip;
    source.loop = data.isLoop;
    source.volume = data.volume;
    source.spatialBlend = data.spatialBlend;
    source.maxDistance = data.maxDistance;
    source.minDistance = data.minDistance;
}

}  // namespace

void SoundEffectsController::OnCreate() {
    ListenToRace();
    ListenToBoards();
    ListenToMenus();
}

void SoundEffectsController::ListenToRace() {
    // The handler is a coroutine, so it can outlast the event and wait for the pool.
    RaceController::OnInitialized.Add(this, &Self::AssignSfxToCars);
    RaceController::OnLeaderChanged.Add(this, &Self::PlayCrownAcquired);
    race::CollisionsController::OnCarsCollided.Add(this, &Self::PlayPlayerHitSound);
    RaceController::OnCarCrossedFinishLine.Add(this, &Self::PlayCrowdCheerIfPlayer);
    race::DynamicObstaclesController::OnCarHit.Add(this, &Self::PlayObstacleSoundIfPlayer);
    RaceController::OnCountdown.Add(this, &Self::PlayBeepOnCountdown);
    race::BoostersController::OnBoosterActivated.Add(this, &Self::PlayBoosterSfxIfPlayer);
    race::RaceWinCanvas::OnFinishPanelOpen.Add(this, &Self::PlayFinishPanelOpen);
    race::RaceWinCanvas::OnWinCupOpen.Add(this, &Self::PlayWinCupOpen);
}

void SoundEffectsController::ListenToBoards() {
    merge::MergeGame::OnBoxSpawn.Add(this, &Self::PlayOnBoxSpawn);
    merge::MergeGame::OnMergeCombo.Add(this, &Self::PlayOnMergeCombo);
    merge::CreateBoxFillComponent::OnBoxTap.Add(this, &Self::PlayOnBoxTap);
    merge::CreateBoxFillComponent::OnBoxTapNoSpace.Add(this, &Self::PlayOnBoxTapNoSpace);
    merge::Item::OnBoxOpen.Add(this, &Self::PlayOnBoxOpen);
    merge::Item::OnSuccessMerge.Add(this, &Self::PlayOnSuccessMerge);
    merge::Item::OnWrongMerge.Add(this, &Self::PlayOnWrongMerge);
    merge::Bin::OnItemDeleted.Add(this, &Self::PlayOnItemDeleted);

    TutorialGarage::TapComponent::OnBoxTap.Add(this, &Self::PlayOnBoxTap);
    TutorialGarage::FillItem::OnFillBoxOpen.Add(this, &Self::PlayOnBoxOpen);
    TutorialGarage::Item::OnBoxOpen.Add(this, &Self::PlayOnBoxOpen);
    TutorialGarage::Item::OnSuccessMerge.Add(this, &Self::PlayOnSuccessMerge);
    TutorialGarage::Item::OnWrongMerge.Add(this, &Self::PlayOnWrongMerge);
}

void SoundEffectsController::ListenToMenus() {
    merge::UIHit::OnUIHit.Add(this, &Self::PlayOnUIHit);
    merge::UiSfx::OnPopupAppear.Add(this, &Self::PlayOnPopupAppear);
    merge::UiSfx::OnUpgradeSuccessful.Add(this, &Self::PlayUpgradeSuccessful);
    merge::GarageItem::OnPaintEquip.Add(this, &Self::PlayPaintEquip);
    merge::GarageItem::OnNeonEquip.Add(this, &Self::PlayNeonEquip);
    merge::GarageItem::OnDecalEquip.Add(this, &Self::PlayDecalEquip);
    merge::GarageManager::OnGarageEnter.Add(this, &Self::PlayGarageEnter);
    merge::GarageManager::OnGarageExit.Add(this, &Self::PlayGarageExit);
}

void SoundEffectsController::OnStart() {
    _effectViewPool = _objectPoolService->GetPool<SoundEffectView>();
}

void SoundEffectsController::OnUpdate() {
    // Engine views are in both lists, so an engine's clip has to loop: once its source stops, the
    // sweep returns the view to the pool while its pair in `_viewsByCars` remains.
    UpdateEngineSounds();
    ReturnViewToPoolIfNotPlaying();
}

Ref<SoundEffectView> SoundEffectsController::InitializeView(const std::string& id) {
    // Callers must expect null, both while sound is off and before OnStart has fetched the pool.
    // The setting counts when a sound starts; nothing here stops a sound that is already playing.
    if (!core::CurrentSettings().isSoundActive || !_effectViewPool) return nullptr;

    // Looked up first, so that an unknown id costs the pool no view.
    const SoundEffectData& data = _config->GetSoundEffectById(id);
    const Ref<SoundEffectView> view = _effectViewPool->Spawn();
    SetUp(*view->audioSource, data);
    if (data.playOnAwake) view->audioSource->Play();
    // Listed even if it wasn't started, since the sweep is what returns it: a view without
    // playOnAwake isn't playing and goes back at the next one.
    _activeEffectViews.push_back(view);
    return view;
}

void SoundEffectsController::UpdateEngineSounds() {
    for (const auto& [car, view] : _viewsByCars) {
        view->transformCached->SetPosition(car->view->transformCached->Position());
        // Replaces the pitch that SetUp took from the config. At 30 of a top speed of 40 it is
        // 0.75, and a car pushed beyond its top speed stays at 1.
        view->audioSource->pitch = std::min(car->Velocity() / car->config->maxSpeed, 1.0f);
    }
}

void SoundEffectsController::ReturnViewToPoolIfNotPlaying() {
    // Despawning inside the predicate works because it runs exactly once for each view. The views
    // that stay keep their order.
    std::erase_if(_activeEffectViews, [this](const Ref<SoundEffectView>& view) {
        if (view->audioSource->IsPlaying()) return false;
        _effectViewPool->Despawn(view);
        return true;
    });
}

Routine SoundEffectsController::AssignSfxToCars() {
    while (!_effectViewPool) co_await RealTime(100ms);

    for (const Ref<Car>& car : *RaceController::Cars) {
        // Each rival draws for itself, so two cars may share an engine sound. With a count of 4
        // the entries are NpcEngine0 to NpcEngine3.
        const std::string id =
            IsPlayer(car) ? PlayerEngineId : fmt::format("NpcEngine{}", Random::Range(0, _config->npcEngineSfxCount));
        // A null view isn't stored, so UpdateEngineSounds needs no check. Engines are handed out
        // once per OnInitialized, so a race that begins with sound off has none, even if the
        // setting is turned on later.
        if (const Ref<SoundEffectView> view = InitializeView(id)) _viewsByCars.emplace_back(car, view);
    }
    // The cars are standing: this keeps the engines from roaring for their first frame.
    UpdateEngineSounds();
    // Attached after the wait, so a landing before this point makes no sound.
    RaceController::CarPlayer()->OnLanded.Add(this, &Self::PlayCarLandSfx);
}

void SoundEffectsController::PlayCrownAcquired(Car& leader) {
    if (IsPlayer(leader)) InitializeView("Crown");
}

void SoundEffectsController::PlayPlayerHitSound(Ref<Car> first, Ref<Car> second, float) {
    // One sound serves every strength; the grading by strength is left to the haptics.
    if (IsPlayer(first) || IsPlayer(second)) InitializeView(CarCrashId);
}

void SoundEffectsController::PlayCrowdCheerIfPlayer(Car& car, int place) {
    if (IsPlayer(car) && place == 1) InitializeView(CrowdCheerId);
}

void SoundEffectsController::PlayObstacleSoundIfPlayer(Ref<Car> car, Ref<race::DynamicObstacleView>) {
    if (IsPlayer(car)) InitializeView(ObstacleHitId);
}

void SoundEffectsController::PlayBeepOnCountdown(int number) {
    // Each number that the race counts needs an entry of its own: 2 asks for "Countdown2".
    InitializeView(CountdownPrefix + std::to_string(number));
}

void SoundEffectsController::PlayBoosterSfxIfPlayer(const race::BoosterEffect& effect) {
    // The booster's own id doubles as the sound id, so a new booster with effects needs a sound
    // entry of the same name.
    if (IsNoticedByPlayer(effect)) InitializeView(effect.config->id);
}

void SoundEffectsController::PlayCarLandSfx(float impact) {
    if (impact >= kQuietestLanding) InitializeView(PlayerLanded);
}

}  // namespace feedback
