/*
 * Holds a copy of the box level and the prices derived from it, and the widgets that show them.
 * LoadData must fill these before the checks mean anything, since they read the copy and not the
 * saved record.
 */
#pragma once

#include <string>

#include "core/assets/IntListSO.h"
#include "core/records/Money.h"
#include "core/records/UIData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

// The full type is needed only where the pop-up is closed.
class BeterCarRequiredPopUp;

/// The offer of the next box level at a discount.
class DiscountPanelBox : public Component {
public:
    // Also the index of the next price in priceList.
    int level = 0;
    // Neither price is updated by LoadData at the top level, so check CheckUpgradeable before
    // relying on them.
    int discountPrice = 0;
    int orginalPrice = 0;

    Ref<BeterCarRequiredPopUp> discountPanel;
    std::shared_ptr<core::IntListSO> priceList;
    Ref<ui::Label> upgradePriceTxt;
    Ref<ui::Label> orginalPriceTxt;
    Ref<ui::Label> upgradeLevelTxt;
    Ref<ui::Button> buyButton;
    Ref<ui::Button> rvButton;

    void LoadData(const core::UIData& uiData);
    void CheckButtonInteractable();
    bool CheckIsBuyable() const;
    /// False at the top level.
    bool CheckUpgradeable() const;

    void OnUpgradeButtonClicked();
    void OnUpgradeRVButtonClicked(const std::string& location);
    void OnRewardedAdsResult(bool isRewarded);
    void Upgrade();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnMoneyChanged(const core::Money&) { CheckButtonInteractable(); }
};

}  // namespace merge
