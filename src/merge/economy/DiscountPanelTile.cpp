/*
 * Offers the next tile at a reduced price, for coins or for a rewarded advert. Enabling the panel
 * works out both prices and then shows them; a change of balance repeats only the showing. The
 * purchase itself is left to the shared tile functions, which are handed a callback that closes
 * the surrounding pop-up.
 */
#include "merge/economy/DiscountPanelTile.h"

#include "core/DataManager.h"
#include "engine/platform/MetricFormat.h"
#include "merge/economy/BeterCarRequiredPopUp.h"
#include "merge/economy/Prices.h"
#include "merge/economy/TilePurchase.h"
#include "services/adverts/AdsManager.h"

namespace merge {

void DiscountPanelTile::OnEnable() {
    // Must come first, as the next call compares the balance with the price set here.
    UpdateTilePrice();
    CheckPriceAndUpdateUI();
    core::DataManager::Instance().ObservableMoney.SubscribeOnce(this, &DiscountPanelTile::OnMoneyChanged);
}

void DiscountPanelTile::OnDisable() {
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableMoney.Unsubsribe(this, &DiscountPanelTile::OnMoneyChanged);
}

void DiscountPanelTile::UpdateTilePrice() {
    // The price depends on how many tiles have been bought, so it has to be worked out again after
    // a purchase; here that happens on the next enabling.
    _orginalTilePriceMoney = NextTilePrice(*newTilePrices, core::CurrentTiles()->buyedTile);
    _discountTilePriceMoney = DiscountedPrice(_orginalTilePriceMoney);
}

void DiscountPanelTile::CheckPriceAndUpdateUI() {
    const bool isAffordable = core::CurrentMoney()->CheckMoney(_discountTilePriceMoney);
    moneyClaimButton->SetInteractable(isAffordable);
    discountPriceTxt->SetText(FormatMetric(_discountTilePriceMoney));
    discountPriceTxt->SetColor(isAffordable ? kWhite : kTooDear.WithAlpha(0.8f));
    orginalPriceTxt->SetText(FormatMetric(_orginalTilePriceMoney));
}

void DiscountPanelTile::BuyTile() {
    BuyNextTile(_discountTilePriceMoney, [this] { discountPanel->Close(); });
}

void DiscountPanelTile::OnRewardedAdsButtonClicked() {
    services::AdsManager::Ins()->TryShowRV(kNewTileLocation, this, &DiscountPanelTile::OnRewardedAdsResult);
}

void DiscountPanelTile::OnRewardedAdsResult(bool isRewarded) {
    // The same unlocking without a price: the payment kind is passed instead, and an unrewarded
    // advert leaves the tile locked.
    if (isRewarded) UnlockNextTile(TilePayment::Advert, [this] { discountPanel->Close(); });
}

}  // namespace merge
