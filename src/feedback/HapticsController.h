#pragma once

#include <memory>
#include <string>

#include "engine/platform/Haptics.h"
#include "feedback/Prelude.h"

namespace race {
class BoosterEffect;
class DynamicObstacleView;
class RaceCarController;
}  // namespace race

namespace feedback {

struct HapticsConfig;

/// Gives the events of its scene their vibrations. Nothing calls it: it only listens. It is still while the haptics
/// setting is off.
class HapticsController : public Component {
public:
    std::shared_ptr<HapticsConfig> _config;

private:
    using Car = race::RaceCarController;

    /// Early, so that what others raise in their own first steps is felt.
    int ExecutionOrder() const override { return -1; }
    void OnCreate() override;

    void ListenToRace();
    void ListenToBoards();

    static void PlayHaptic(HapticPreset preset);
    void PlayHaptic(const std::string& id);

    void GetPlayerCarLandedEvent();
    void CallHapticOnCollision(Ref<Car> first, Ref<Car> second, float strength);
    void CallHapticOnPlayerFinish(Car& car, int place);
    void CallHapticOnObstacleHitIfPlayer(Ref<Car> car, Ref<race::DynamicObstacleView> obstacle);
    void CallHapticsOnCountDown(int number);
    void CallHapticOnBooster(const race::BoosterEffect& effect);
    void CallPlayCarLandHaptic(float impact);

    void CallHapticOnBoxSpawn() { PlayHaptic("BoxSpawn"); }
    void CallHapticOnBoxTap() { PlayHaptic("BoxTap"); }
    void CallHapticOnBoxTapNoSpace() { PlayHaptic("BoxTapNoSpace"); }
    void CallHapticOnBoxOpen() { PlayHaptic("BoxOpen"); }
    void CallHapticOnSuccessMerge() { PlayHaptic("SuccessMerge"); }
    void CallHapticOnWrongMerge() { PlayHaptic("WrongMerge"); }
    void CallHapticOnMergeCombo();
    void CallHapticOnItemDeleted() { PlayHaptic("ItemDelete"); }
    void CallHapticOnUIHit() { PlayHaptic("UIHit"); }
};

}  // namespace feedback
