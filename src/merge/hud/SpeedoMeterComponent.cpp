/*
 * Redraws the gauge and the top-speed label at start and when the UI data is announced, reading
 * the car's level and speed afresh each time.
 */
#include "merge/hud/SpeedoMeterComponent.h"

#include "core/DataManager.h"
#include "engine/tween/Tween.h"

namespace merge {

void SpeedoMeterComponent::OnEnable() {
    core::DataManager::Instance().ObservableUIData.SubscribeOnce(this, &SpeedoMeterComponent::ObserverLoadData);
}

void SpeedoMeterComponent::OnDisable() {
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableUIData.Unsubsribe(this, &SpeedoMeterComponent::ObserverLoadData);
}

void SpeedoMeterComponent::UpdateSpeedoMeter() {
    SetSpeedoMeterFillAmount();
    SetSpeedoMeterTXT();
}

void SpeedoMeterComponent::SetSpeedoMeterFillAmount() {
    const auto carLevel = static_cast<float>(core::CurrentItems()->GetCarLevel());
    // Level 10 fills 10 * 0.01416 + 0.15 = 0.2916 of the gauge. Level 60 reaches 0.9996, and from
    // level 61 on the cap holds it at 1.
    tween::Fill(_speedoMeterIMG, std::min(1.f, carLevel * PART_UPGRADE_FILL_AMOUNT + FILL_AMOUNT_START_VALUE), 0.25f);
}

void SpeedoMeterComponent::SetSpeedoMeterTXT() {
    _speedoMeterTXT->SetText(std::to_string(core::CurrentCar()->CarTopSpeed));
}

}  // namespace merge
