/*
 * Lets the player into the garage once enough races are won, and clears the main screen for the
 * visit. GarageManager plays the visit itself and opens the button again when it ends.
 */
#include "merge/garage/GarageButtonComponent.h"

#include "core/DataManager.h"
#include "merge/board/Bin.h"
#include "merge/board/MergeGame.h"
#include "merge/economy/UpgradePanel.h"
#include "merge/garage/GarageManager.h"
#include "merge/hud/CountryNameComponent.h"
#include "merge/hud/LevelCounterComponent.h"
#include "merge/hud/NewRaceButtonComponent.h"
#include "services/analytics/ZenitManager.h"
#include "services/remote/ABTestManager.h"

namespace merge {

void GarageButtonComponent::OnCreate() {
    // Set in OnCreate so that the check in OnStart already uses the remote value.
    GARAGE_OPEN_LEVEL = services::ABTestManager::Instance().garageUnlockLevel;
}

void GarageButtonComponent::CheckGarageEnable() {
    _garageButton->SetInteractable(GetGarageOpened());
}

bool GarageButtonComponent::GetGarageOpened() const {
    // With a threshold of 3, the third win unlocks it.
    return core::CurrentCar()->winedRaceCount >= GARAGE_OPEN_LEVEL;
}

void GarageButtonComponent::GarageEnter() {
    _mergeGame->ResetItems();
    GarageManager::Instance().OpenGarage();
    // GarageManager::RestoreMainScreen undoes the closing calls from here on, except the one for
    // the upgrade panel. A new main screen element needs a line in both places.
    CloseGarageButton();
    _levelCounterComponent->CloseLevelCounter();
    _raceButtonComponent->CloseRaceButton();
    _countryNameComponent->CloseCountryNameComponent();
    _upgradePanel->ClosePanel();
    _mergeGame->CloseMergeGame();
    _bin->CloseBin();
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
