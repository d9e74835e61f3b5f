/*
 * Keeps the pads on the track and the list of timed effects at work on cars. Pads are laid by one
 * of two paths, chosen by isLegacy, and both end in Register and InitializePads, which tie a pad
 * to its config, its arrows and OnPadContact. Pad contacts, the start boost and the crash boost
 * all go through Begin; OnUpdate then ticks each effect until End takes it out.
 */
#include "race/hazards/BoostersController.h"

#include "engine/physics/Collider.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"
#include "race/hazards/BoosterParentView.h"
#include "race/hazards/BoostersConfig.h"
#include "race/hazards/HazardLookups.h"
#include "race/hud/RaceUIView.h"
#include "race/track/FindById.h"

namespace race {

bool BoostersController::IsCarAffectedByBooster(Ref<RaceCarController> car) const {
    return FirstEffectOn(car) != nullptr;
}

// The config can be relied on, because BoostersConfig::OnLoaded throws when this id has no
// booster.
void BoostersController::AddCrashBoostToCar(Ref<RaceCarController> car) {
    const auto boost = FindById(_config->boostersConfigs, BoostersConfig::kCrashBoostId);
    Begin(std::make_shared<BoosterEffectAccelerate>(car, boost));
}

void BoostersController::OnCreate() {
    // Clones, because OnUpdate writes the scroll offset into them and would otherwise change the
    // config's own materials. Pads of one type share a clone, so a single write moves all their
    // arrows.
    _boostersMaterials = {{EBoosterType::Accelerate, _config->boosterPositiveMaterial->Clone()},
                          {EBoosterType::Decelerate, _config->boosterNegativeMaterial->Clone()},
                          {EBoosterType::Side, _config->boosterSideMaterial->Clone()}};
    _raceUIView->OnNOSPanelDisabled.Add(this, &BoostersController::OnOfferClosed);
    RaceController::OnStarted.Add(this, &BoostersController::ApplyStartBoost);
    TrackController::OnTrackSpawned.Add(this, &BoostersController::SpawnSegmentPads);
}

void BoostersController::OnStart() {
    for (const Ref<RaceCarController>& car : *RaceController::Cars) _carsByColliders[car->carCollider] = car;
    if (TrackController::CurrentTrackData->isLegacy) SpawnWholeMapPads();
}

void BoostersController::OnUpdate() {
    const auto scroll = static_cast<float>(-Time::Now() * _config->materialAnimationSpeed);
    for (const auto& [type, material] : _boostersMaterials)
        material->SetVector(shader::kEmissionMapST, {1, 1, 0, scroll});

    // A copy, since End erases from _activeEffects and would upset a loop over it. An effect begun
    // during these loops gets its first tick in the next frame.
    const std::vector<EffectPtr> effects = _activeEffects;
    for (const EffectPtr& effect : effects) effect->Tick();
    for (const EffectPtr& effect : effects)
        if (effect->remainingTime <= 0) End(effect);
}

void BoostersController::SpawnSegmentPads(const SpawnedTrack& track) {
    if (track.config->isLegacy) return;
    for (const TrackElementSpawnData& element : track.Elements()) {
        const auto config = FindById(_config->boostersConfigs, element.id);
        // The elements also name things other than boosters, such as obstacles, which other
        // controllers pick up.
        if (!config) continue;
        const Ref<BoosterView> pad = config->template_.Instantiate();
        track.Place(*pad->transformCached, element, TrackController::TrackRadius);
        Register(*pad, config);
    }
    InitializePads();
}

void BoostersController::SpawnWholeMapPads() {
    for (const BoosterSpawnData& spawn : DataOfCurrentTrack(_config->boostersTrackData).boosterSpawnData) {
        if (spawn.config->type == EBoosterType::Side) continue;
        const Ref<BoosterView> pad = spawn.config->template_.Instantiate(spawn.spawnPosition, Euler(spawn.spawnEuler));
        if (spawn.isFlipped) _flippedViews.insert(pad);
        Register(*pad, spawn.config);
    }
    InitializePads();
}

// Recurses, so that pads inside a group get their own config and contact handling, like pads
// placed singly.
void BoostersController::Register(BoosterView& pad, std::shared_ptr<const BoosterConfig> config) {
    _boostsOnTrack.emplace_back(pad);
    _configsByViews[pad] = std::move(config);

    if (const auto* group = dynamic_cast<BoosterParentView*>(&pad))
        for (const BoosterChildData& child : group->childViews) Register(*child.view, child.config);
}

// Subscribes every pad in the list, so it belongs after the last Register; a second run would add
// the handlers again.
void BoostersController::InitializePads() {
    for (const Ref<BoosterView>& pad : _boostsOnTrack) {
        const auto arrows = _boostersMaterials.find(_configsByViews.at(pad)->type);
        if (arrows != _boostersMaterials.end()) pad->Initialize(arrows->second);
        pad->OnInteraction.Add(this, &BoostersController::OnPadContact);
    }
}

void BoostersController::OnPadContact(BoosterView& pad, Collider& other) {
    const auto owner = _carsByColliders.find(other);
    if (owner == _carsByColliders.end() || owner->second->IsAirborne()) return;
    const Ref<RaceCarController> car = owner->second;

    if (const EffectPtr running = FirstEffectOn(car)) {
        // Contacts arrive at every physics step, and this keeps them from restarting the effect
        // each time. With a duration of 3 and a minimum of 0.2, 2.9 left means that 0.1 has run
        // and the contact is ignored; 2.7 left means 0.3, so the new effect takes over.
        if (running->config->duration - running->remainingTime < _config->boosterMinimumDuration) return;
        End(running);
    }
    if (const EffectPtr effect = MakePadEffect(pad, car)) Begin(effect);
}

// Only remembers the booster. The effect begins in ApplyStartBoost, so the panel has to close
// before the race starts.
void BoostersController::OnOfferClosed(bool nosUsed) {
    if (nosUsed) startNos = FindById(_config->boostersConfigs, BoostersConfig::kStartBoostId);
}

void BoostersController::ApplyStartBoost() {
    if (startNos) Begin(std::make_shared<BoosterEffectAccelerate>(RaceController::CarPlayer(), startNos));
}

BoostersController::EffectPtr BoostersController::FirstEffectOn(Ref<RaceCarController> car) const {
    const auto found = std::ranges::find(_activeEffects, car, &BoosterEffect::affectedCar);
    return found == _activeEffects.end() ? nullptr : *found;
}

BoostersController::EffectPtr BoostersController::MakePadEffect(BoosterView& pad, Ref<RaceCarController> car) const {
    const auto& config = _configsByViews.at(pad);
    switch (config->type) {
        case EBoosterType::Accelerate: return std::make_shared<BoosterEffectAccelerate>(car, config);
        case EBoosterType::Decelerate: return std::make_shared<BoosterEffectDecelerate>(car, config);
        case EBoosterType::Side: return std::make_shared<BoosterEffectSide>(car, config, _flippedViews.contains(pad));
        case EBoosterType::None: break;
    }
    return nullptr;
}

// Listed before it is activated, so that handlers of OnBoosterActivated already find the car
// affected.
void BoostersController::Begin(EffectPtr effect) {
    _activeEffects.push_back(effect);
    effect->Activate();
    OnBoosterActivated.Raise(*effect);
}

// Erased last, so the car still counts as affected while OnBoosterDeactivated is handled. The
// pointer is taken by value because a reference into _activeEffects would change as std::erase
// moves the elements.
void BoostersController::End(EffectPtr effect) {
    effect->Deactivate();
    OnBoosterDeactivated.Raise(*effect);
    std::erase(_activeEffects, effect);
}

}  // namespace race
