#include "merge/garage/GarageButtonComponent.h"

#include "core/DataManager.h"
#include "engine/tween/Tween.h"
#include "merge/garage/GarageManager.h"
#include "services/analytics/ZenitManager.h"
#include "services/remote/ABTestManager.h"

namespace merge {
namespace {

constexpr float kSlideDistance = 0.3f * kScreenWidth;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void GarageButtonComponent::OnCreate() {
    GARAGE_OPEN_LEVEL = services::ABTestManager::Instance().garageUnlockLevel;
    _homeX = Object().LocalPosition().x;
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
    SlideTo(_homeX + kSlideDistance);
    _garageButton->SetInteractable(false);
}

void GarageButtonComponent::OpenGarageButton() {
    SlideTo(_homeX);
    _garageButton->SetInteractable(true);
}

void GarageButtonComponent::SlideTo(float x) {
    tween::KillOwnedBy(Object());
    tween::LocalMove(Object(), tween::Axis::X, x, kSlideSeconds);
}

}  // namespace merge
