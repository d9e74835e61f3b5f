#pragma once

#include <map>
#include <set>

#include "engine/render/Material.h"
#include "race/hazards/BoosterEffect.h"

namespace engine {
class Collider;
}

namespace race {

class RaceUIView;
struct BoostersConfig;
struct SpawnedTrack;

/// Lays the pads, and runs the timed effects that they, the start boost and a shunt from behind have on cars.
class BoostersController : public Component {
public:
    static inline StaticEvent<const BoosterEffect&> OnBoosterActivated;
    /// Its time ran out, or a pad replaced it.
    static inline StaticEvent<const BoosterEffect&> OnBoosterDeactivated;

    std::shared_ptr<BoostersConfig> _config;
    Ref<RaceUIView> _raceUIView;

    bool IsCarAffectedByBooster(Ref<RaceCarController> car) const;
    /// Runs beside whatever effect the car has already.
    void AddCrashBoostToCar(Ref<RaceCarController> car);

private:
    using EffectPtr = std::shared_ptr<BoosterEffect>;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SpawnSegmentPads(const SpawnedTrack& track);
    void SpawnWholeMapPads();
    void Register(BoosterView& pad, std::shared_ptr<const BoosterConfig> config);
    void InitializePads();
    void OnPadContact(BoosterView& pad, Collider& other);

    void OnOfferClosed(bool nosUsed);
    void ApplyStartBoost();

    EffectPtr FirstEffectOn(Ref<RaceCarController> car) const;
    /// Null for a pad that does nothing.
    EffectPtr MakePadEffect(BoosterView& pad, Ref<RaceCarController> car) const;
    void Begin(EffectPtr effect);
    void End(EffectPtr effect);

    std::vector<Ref<BoosterView>> _boostsOnTrack;
    std::map<EBoosterType, MaterialPtr> _boostersMaterials;
    std::map<Ref<Collider>, Ref<RaceCarController>> _carsByColliders;
    std::map<Ref<BoosterView>, std::shared_ptr<const BoosterConfig>> _configsByViews;
    /// The pads that push to the right.
    std::set<Ref<BoosterView>> _flippedViews;
    /// Oldest first.
    std::vector<EffectPtr> _activeEffects;
    /// Null until the start boost is earned.
    std::shared_ptr<const BoosterConfig> startNos;
};

}  // namespace race
