/*
 * Keeps the full and the reduced price of the next tile between refreshes, so that the display and
 * BuyTile use the same amount.
 */
#pragma once

#include "core/assets/IntListSO.h"
#include "core/records/Money.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

class BeterCarRequiredPopUp;

/// The offer of the next tile at a discount.
class DiscountPanelTile : public Component {
public:
    Ref<BeterCarRequiredPopUp> discountPanel;
    std::shared_ptr<core::IntListSO> newTilePrices;
    Ref<ui::Label> discountPriceTxt;
    Ref<ui::Label> orginalPriceTxt;
    Ref<ui::Button> moneyClaimButton;

    // Charges the price last worked out by UpdateTilePrice and does not work it out again.
    void BuyTile();
    void OnRewardedAdsButtonClicked();
    void OnRewardedAdsResult(bool isRewarded);
    void UpdateTilePrice();
    void CheckPriceAndUpdateUI();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnMoneyChanged(const core::Money&) { CheckPriceAndUpdateUI(); }

    // OnEnable replaces both starting values before it first shows a price.
    int _discountTilePriceMoney = 200;
    int _orginalTilePriceMoney = 200;
};

}  // namespace merge
