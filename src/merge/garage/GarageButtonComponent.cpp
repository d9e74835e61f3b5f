#include "merge/garage/GarageButtonComponent.h"

#include "core/DataManager.h"
#include "merge/garage/GarageManager.h"
#include "services/analytics/ZenitManager.h"
#include "services/remote/ABTestManager.h"

namespace merge {

void GarageButtonComponent::OnCreate() {
    GARAGE_OPEN_LEVEL = services::ABTestManager::Instance().garageUnlockLevel;
}

void GarageButtonComponent::CheckGarageEnable() {
    _garageButton->SetInteractable(GetGarageOpened());
}

bool GarageButtonComponent::GetGarageOpened() const {
    return core::CurrentCar()->winedRaceCount >= GARAGE_OPEN_LEVEL;
}

void GarageButtonComponent::GarageEnter() {
    GarageManager::Instance().OpenGarage();
    CloseGarageButton();
    services::ZenitManager::Instance().GarageOpened();
}

void GarageButtonComponent::CloseGarageButton() {
    constexpr float kSlideDistance = 0.3f * kScreenWidth;
    _slide.Away(Object(), kSlideDistance);
    _garageButton->SetInteractable(false);
}

void GarageButtonComponent::OpenGarageButton() {
    _slide.Back(Object());
    _garageButton->SetInteractable(true);
}

}  // namespace merge
