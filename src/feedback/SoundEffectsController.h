#pragma once

#include <memory>
#include <string>
#include <vector>

#include "feedback/Prelude.h"

namespace core {
class ObjectPoolService;
template <class T>
class ObjectPoolBase;
}  // namespace core

namespace race {
class BoosterEffect;
class DynamicObstacleView;
class RaceCarController;
}  // namespace race

namespace feedback {

class SoundEffectView;
struct SoundEffectsConfig;

/// Gives the events of its scene their sounds, and each car of a race an engine whose pitch follows its speed. Nothing
/// calls it: it only listens. It is silent while the sound setting is off.
class SoundEffectsController : public Component {
public:
    std::shared_ptr<SoundEffectsConfig> _config;
    /// Holds a pool of `SoundEffectView`.
    Ref<core::ObjectPoolService> _objectPoolService;

private:
    using Car = race::RaceCarController;

    static constexpr const char* CountdownPrefix = "Countdown";
    static constexpr const char* CarCrashId = "CarCrash";
    static constexpr const char* PlayerEngineId = "PlayerEngine";
    static constexpr const char* PlayerLanded = "PlayerLanded";
    static constexpr const char* ObstacleHitId = "ObstacleHit";
    static constexpr const char* CrowdCheerId = "CrowdCheering";

    /// Early, so that what others raise in their own first steps is heard.
    int ExecutionOrder() const override { return -1; }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ListenToRace();
    void ListenToBoards();
    void ListenToMenus();

    /// Plays the entry with that id. Returns the view that it lent, or nothing while sound is off.
    Ref<SoundEffectView> InitializeView(const std::string& id);
    void UpdateEngineSounds();
    void ReturnViewToPoolIfNotPlaying();

    Routine AssignSfxToCars();
    void PlayCrownAcquired(Car& leader);
    void PlayPlayerHitSound(Ref<Car> first, Ref<Car> second, float strength);
    void PlayCrowdCheerIfPlayer(Car& car, int place);
    void PlayObstacleSoundIfPlayer(Ref<Car> car, Ref<race::DynamicObstacleView> obstacle);
    void PlayBeepOnCountdown(int number);
    void PlayBoosterSfxIfPlayer(const race::BoosterEffect& effect);
    void PlayCarLandSfx(float impact);
    void PlayFinishPanelOpen(bool hasWon) { InitializeView(hasWon ? "Win" : "Lose"); }
    void PlayWinCupOpen() { InitializeView("Cup"); }

    void PlayOnBoxSpawn() { InitializeView("BoxSpawn"); }
    void PlayOnBoxTap() { InitializeView("BoxTap"); }
    void PlayOnBoxTapNoSpace() { InitializeView("BoxTapNoSpace"); }
    void PlayOnBoxOpen() { InitializeView("BoxOpen"); }
    void PlayOnSuccessMerge() { InitializeView("SuccessMerge"); }
    void PlayOnWrongMerge() { InitializeView("WrongMerge"); }
    void PlayOnMergeCombo() { InitializeView("MergeCombo"); }
    void PlayOnItemDeleted() { InitializeView("ItemDeleted"); }

    void PlayOnUIHit() { InitializeView("UIHit"); }
    void PlayOnPopupAppear() { InitializeView("PopupAppear"); }
    void PlayUpgradeSuccessful() { InitializeView("UpgradeSuccessful"); }
    void PlayPaintEquip() { InitializeView("PaintEquip"); }
    void PlayNeonEquip() { InitializeView("NeonEquip"); }
    void PlayDecalEquip() { InitializeView("DecalEquip"); }
    // These two ids are crossed on purpose, and their clips with them.
    void PlayGarageEnter() { InitializeView("GarageExit"); }
    void PlayGarageExit() { InitializeView("GarageEnter"); }

    Ref<core::ObjectPoolBase<SoundEffectView>> _effectViewPool;
    std::vector<std::pair<Ref<Car>, Ref<SoundEffectView>>> _viewsByCars;
    /// In the order they were lent.
    std::vector<Ref<SoundEffectView>> _activeEffectViews;
};

}  // namespace feedback
