/*
 * Sells the next box level at a reduced price, for coins or for a rewarded advert. Enabling the
 * panel loads the level and prices, then subscribes to the balance and the two buttons; a change
 * of balance refreshes only colours and buttons. Both ways of paying meet in Upgrade, which ends
 * the discount and closes the surrounding pop-up.
 */
#include "merge/economy/DiscountPanelBox.h"

#include "core/DataManager.h"
#include "engine/platform/MetricFormat.h"
#include "merge/economy/BeterCarRequiredPopUp.h"
#include "merge/economy/Prices.h"
#include "services/adverts/AdsManager.h"
#include "services/analytics/ZenitManager.h"

namespace merge {

void DiscountPanelBox::OnEnable() {
    LoadData(*core::CurrentUIData());
    core::DataManager::Instance().ObservableMoney.SubscribeOnce(this, &DiscountPanelBox::OnMoneyChanged);
    buyButton->onClick.Add(this, &DiscountPanelBox::OnUpgradeButtonClicked);
    rvButton->onClick.Add(this, [this] { OnUpgradeRVButtonClicked("RV_PartUpgrade"); });
}

void DiscountPanelBox::OnDisable() {
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableMoney.Unsubsribe(this, &DiscountPanelBox::OnMoneyChanged);
    // The listeners are added anew on each enabling, so without this a tap would act twice after
    // the panel had been reopened.
    for (const auto& button : {buyButton, rvButton})
        if (button) button->onClick.Clear();
}

void DiscountPanelBox::LoadData(const core::UIData& uiData) {
    level = uiData.boxLevel;
    // At the top level there is no price to read, and an index equal to the list's length would
    // lie outside it. The prices then keep their former values and the label shows MAX.
    if (CheckUpgradeable()) {
        orginalPrice = At(priceList->intList, level);
        discountPrice = DiscountedPrice(orginalPrice);
    }
    upgradeLevelTxt->SetText(LevelText(*priceList, level));
    upgradePriceTxt->SetText(CheckUpgradeable() ? PriceText(discountPrice) : "MAX");
    CheckButtonInteractable();
}

void DiscountPanelBox::CheckButtonInteractable() {
    upgradePriceTxt->SetColor(CheckIsBuyable() ? kWhite : kTooDear);
    orginalPriceTxt->SetText(FormatMetric(orginalPrice));
    buyButton->SetInteractable(CheckIsBuyable() && CheckUpgradeable());
    rvButton->SetInteractable(CheckUpgradeable());
}

bool DiscountPanelBox::CheckIsBuyable() const {
    return CanAfford(discountPrice);
}

bool DiscountPanelBox::CheckUpgradeable() const {
    // The level is the index of the next price: with 5 prices, levels 0 to 4 can be upgraded and
    // level 5 is the top.
    return level < Count(priceList->intList);
}

void DiscountPanelBox::OnUpgradeButtonClicked() {
    Charge(discountPrice, "upgrades", "box_level_upgrade");
    Upgrade();
}

void DiscountPanelBox::OnUpgradeRVButtonClicked(const std::string& location) {
    services::AdsManager::Ins()->TryShowRV(location, this, &DiscountPanelBox::OnRewardedAdsResult);
}

void DiscountPanelBox::OnRewardedAdsResult(bool isRewarded) {
    // An advert that was not rewarded changes nothing, and the offer stays open.
    if (isRewarded) Upgrade();
}

void DiscountPanelBox::Upgrade() {
    core::CurrentUIData()->isBoxDiscountActive = false;
    core::CurrentUIData()->UpgradeBoxLevel();
    // Read again after the rise, so an upgrade from 2 to 3 reports 3; the member level still holds
    // 2.
    services::ZenitManager::Instance().ItemUpgrades("box_level", core::CurrentUIData()->boxLevel);
    discountPanel->Close();
}

}  // namespace merge
