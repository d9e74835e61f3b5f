/*
 * Sells the next tile through a pop-up. OpenUp works out the price, writes it and plays the
 * opening. Coins go through BuyTile, while an advert and a spent skip-it both end in
 * OnRewardedAdsResult; all three routes reach UnlockNextTile and close the pop-up through the
 * callback. The price is kept in `_tilePriceMoney`, which is both the text shown and the sum
 * charged, so UpdateTilePrice must run before either is used.
 */
#include "merge/economy/NewTile.h"

#include "core/DataManager.h"
#include "engine/platform/MetricFormat.h"
#include "merge/economy/Prices.h"
#include "merge/economy/TilePurchase.h"
#include "merge/effects/UiSfx.h"
#include "services/adverts/AdsManager.h"
#include "services/adverts/InterstitialsAndBannerController.h"
#include "services/analytics/ZenitManager.h"
#include "services/skipits/SkipItsController.h"

namespace merge {

void NewTile::OnAdded() {
    services::SkipItsController::OnUsed.Add(this, &NewTile::GrantNewTileReward);
}

void NewTile::OnCreate() {
    moneyClaim_BTN->onClick.Add(this, &NewTile::BuyTile);
    claim_BTN->onClick.Add(this, &NewTile::OnRewardedAdsButtonClicked);
}

void NewTile::OnEnable() {
    core::DataManager::Instance().ObservableMoney.SubscribeOnce(this, &NewTile::OnMoneyChanged);
}

// ExistingInstance can come back empty, and then there is nothing left to unsubscribe from. The
// discount parts are hidden here so that a later opening without a discount doesn't show them
// again.
void NewTile::OnDisable() {
    if (discountObject && discountImg) CloseDiscount();
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableMoney.Unsubsribe(this, &NewTile::OnMoneyChanged);
}

// Built afresh on each call: CloseNewTilePopup stops the animation through a new description, not
// the one OpenUp played. Both ids must therefore stay the same from call to call.
BounceOpening NewTile::Opening() const {
    return {.openId = "OpenTileUnlockAnimation",
            .idleId = "IdleTileUnlockAnimation",
            .popUp = Object(),
            .header = upperHeader,
            .title = unlocked_TXT,
            .explanation = bottomExplanation,
            .button = claim_BTN->Object(),
            .circle = backgroundCircle_IMG,
            .picture = unlockedItem,
            .shine = itemEffect_IMG,
            .otherButton = skipItsRewarded};
}

void NewTile::OpenUp() {
    constexpr float kPriceDelay = 0.5f;
    // The price comes first, because CheckPriceAndUpdateUI only formats what is already in
    // `_tilePriceMoney`.
    UpdateTilePrice();
    CheckPriceAndUpdateUI();
    Object().SetActive(true);
    Opening()
        .Play()
        .Insert(kPriceDelay, tween::Scale(moneyClaim_BTN, 1, 0.1f).From(0.f))
        .Insert(kPriceDelay, tween::Scale(discountObject, 1, 0.1f).From(0.f));
    UiSfx::PopupAppearSFX();
    services::ZenitManager::Instance().LogSoftCurrencyStatus("tilePanel");
}

void NewTile::CloseNewTilePopup() {
    Opening().Stop();
    Object().SetActive(false);
    services::InterstitialsAndBannerController::TriggerInterstitial(services::EInterstitialLocation::NewTilePopup);
}

bool NewTile::IsAffordable() const {
    return CanAfford(_tilePriceMoney);
}

void NewTile::BuyTile() {
    BuyNextTile(_tilePriceMoney, [this] { CloseNewTilePopup(); });
}

void NewTile::OnRewardedAdsButtonClicked() {
    services::AdsManager::Ins()->TryShowRV(kNewTileLocation, this, &NewTile::OnRewardedAdsResult);
}

void NewTile::OnRewardedAdsResult(bool isRewarded) {
    if (isRewarded) UnlockNextTile(TilePayment::Advert, [this] { CloseNewTilePopup(); });
}

// A skip-it spent elsewhere counts as an advert without a reward: the comparison gives false and
// nothing is unlocked. Only "RV_NewTile" passes true.
void NewTile::GrantNewTileReward(const std::string& location) {
    OnRewardedAdsResult(location == kNewTileLocation);
}

// With a list price of 200 and the discount on, 150 is asked and 200 is shown as the old price.
// The discount itself is switched off by UnlockNextTile, not here.
void NewTile::UpdateTilePrice() {
    const int listPrice = NextTilePrice(*_newTilePrices, GetTileNumber());
    const bool isDiscounted = core::CurrentUIData()->isTileDiscountActive;
    _tilePriceMoney = isDiscounted ? DiscountedPrice(listPrice) : listPrice;
    if (isDiscounted) OpenDiscount(listPrice);
}

// Also runs when the balance changes. It rewrites the text from the stored price and doesn't work
// out a new one.
void NewTile::CheckPriceAndUpdateUI() {
    price_TXT->SetText(FormatMetric(_tilePriceMoney));
}

void NewTile::OpenDiscount(int price) {
    discountObject->SetActive(true);
    discountImg->SetActive(true);
    discountOrginalTxt->SetText(FormatMetric(price));
}

void NewTile::CloseDiscount() {
    discountObject->SetActive(false);
    discountImg->SetActive(false);
}

// Serves as the index into the price list: with 3 tiles bought, entry 3 is asked, which is the
// fourth price.
int NewTile::GetTileNumber() const {
    return core::CurrentTiles()->GetBuyedTileCount();
}

}  // namespace merge
