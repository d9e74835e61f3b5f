/*
 * Adds a car part requirement, a discount and a level picture to the common upgrade button.
 * Refreshing runs the base check first and then adjusts its result. A tap for coins and a tap for
 * an advert both pass MeetsRequirement before anything is bought, and Upgrade then ends the
 * discount, raises the saved level and announces it.
 */
#include "merge/economy/BoxUpgradeButton.h"

#include "core/DataManager.h"
#include "engine/platform/MetricFormat.h"
#include "merge/economy/Prices.h"
#include "merge/economy/UpgradePanel.h"

namespace merge {

void BoxUpgradeButton::CheckButtonInteractable() {
    UpgradeButtonBase::CheckButtonInteractable();
    // Follows the base check so that the button ends up hidden whatever the base has decided.
    if (!CheckUpgradeIsPosibble().empty()) skipItButton->SetActive(false);
    // The level also rises elsewhere, through the discount offer.
    UpdateBoxSprite();
    if (core::CurrentUIData()->isBoxDiscountActive) {
        ActivateDiscount();
    } else {
        DeactivateDiscount();
    }
}

int BoxUpgradeButton::GetLevel() const {
    return core::CurrentUIData()->boxLevel;
}

std::string BoxUpgradeButton::CheckUpgradeIsPosibble() const {
    return BoxRequirement(*core::CurrentItems(), GetLevel());
}

bool BoxUpgradeButton::MeetsRequirement() {
    const std::string lack = CheckUpgradeIsPosibble();
    if (!lack.empty()) _upgradePanel->ShowBoxError(lack);
    return lack.empty();
}

void BoxUpgradeButton::OnUpgradeButtonClicked() {
    // The tutorial ends as soon as the coins suffice, even if the parts are then found too low and
    // the player gets the error instead of the upgrade.
    if (!CheckIsBuyable()) return;
    OnUpgradeTutorialFinish.Raise();
    _upgradePanel->UpgradePanelTutorialCompleted();
    if (MeetsRequirement()) Buy("box_level_upgrade");
}

void BoxUpgradeButton::OnUpgradeRVButtonClicked(const std::string& location) {
    // Tested before the base handles the tap, so that no advert is asked for when the upgrade
    // could not follow.
    if (MeetsRequirement()) UpgradeButtonBase::OnUpgradeRVButtonClicked(location);
}

void BoxUpgradeButton::Upgrade() {
    UpgradeButtonBase::Upgrade();
    // Cleared before the level rises, so that whatever reacts to the new level already finds the
    // discount over.
    core::CurrentUIData()->isBoxDiscountActive = false;
    core::CurrentUIData()->UpgradeBoxLevel();
    ReportUpgrade("box_level");
    UpdateBoxSprite();
    DeactivateDiscount();
    NotifyUpgrade();
}

bool BoxUpgradeButton::CanBeDiscounted() const {
    // The discount flag alone does not show a discount: it takes a first race won, a level left to
    // buy and a price other than 0.
    return core::CurrentCar()->winedRaceCount > 0 && CheckUpgradeable() && basePrice != 0;
}

void BoxUpgradeButton::ActivateDiscount() {
    ShowDiscountMarks(CanBeDiscounted());
    if (!CanBeDiscounted()) return;
    // Worked out from basePrice and not from price, so repeated refreshes don't take the discount
    // twice.
    price = DiscountedPrice(basePrice);
    upgradePriceTxt->SetText(FormatMetric(price));
    orginalPriceTxt->SetText(FormatMetric(basePrice));
}

void BoxUpgradeButton::DeactivateDiscount() {
    ShowDiscountMarks(false);
    if (CanBeDiscounted()) upgradePriceTxt->SetText(FormatMetric(price));
}

void BoxUpgradeButton::ShowDiscountMarks(bool shown) {
    discountImage->SetActive(shown);
    discountObject->SetActive(shown);
}

void BoxUpgradeButton::UpdateBoxSprite() {
    const int boxLevel = GetLevel();
    // Level 0 has its own picture; level 1 takes entry 0 and level 3 entry 2.
    _boxSprite->SetSprite(boxLevel == 0 ? _spriteLevelZero : AtOrNearest(_boxSprites->SPRList, boxLevel - 1));
}

}  // namespace merge
