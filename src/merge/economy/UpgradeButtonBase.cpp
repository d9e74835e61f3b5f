/*
 * Common behaviour of an upgrade button. LoadData copies the level and price into the fields and
 * refreshes the texts and buttons, on request and when the UI data changes. Coins enter through
 * Buy, adverts through OnRewardedAdsResult and skip-its through GrantUpgrade, and all of them end
 * in the virtual Upgrade.
 */
#include "merge/economy/UpgradeButtonBase.h"

#include "core/DataManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "merge/economy/Prices.h"
#include "merge/effects/UiSfx.h"
#include "services/adverts/AdsManager.h"
#include "services/analytics/ZenitManager.h"
#include "services/skipits/SkipItsController.h"

namespace merge {

void UpgradeButtonBase::OnAdded() {
    services::SkipItsController::OnUsed.Add(this, &UpgradeButtonBase::GrantUpgrade);
}

void UpgradeButtonBase::OnEnable() {
    core::DataManager::Instance().ObservableUIData.SubscribeOnce(this, &UpgradeButtonBase::LoadData);
}

void UpgradeButtonBase::OnDisable() {
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableUIData.Unsubsribe(this, &UpgradeButtonBase::LoadData);
}

void UpgradeButtonBase::InitializeButton() {
    LoadData(*core::CurrentUIData());
    buyButton->onClick.Add(this, &UpgradeButtonBase::OnUpgradeButtonClicked);
    // The location is read at the click, not when the button is bound.
    rvButton->onClick.Add(this, [this] { OnUpgradeRVButtonClicked(rewardedVideoLocation); });
}

void UpgradeButtonBase::LoadData(const core::UIData&) {
    level = GetLevel();
    // At the top level there is no entry to read, so `price` keeps its last value. With prices {0,
    // 100, 200}, level 2 costs 200; at level 3 the text is "MAX" while `price` is still 200.
    // Callers must therefore ask CheckUpgradeable as well as CheckIsBuyable.
    if (CheckUpgradeable()) price = basePrice = At(priceList->intList, level);
    upgradeLevelTxt->SetText(LevelText(*priceList, level));
    upgradePriceTxt->SetText(CheckUpgradeable() ? PriceText(price) : "MAX");
    CheckButtonInteractable();
}

void UpgradeButtonBase::CheckButtonInteractable() {
    const bool isUpgradeable = CheckUpgradeable();
    buyButton->SetInteractable(isUpgradeable);
    rvButton->SetInteractable(isUpgradeable);
    // The advert button is hidden at level 0, whatever its interactable state. At the top level it
    // stays visible but can't be pressed, whereas the skip-it offer disappears.
    rvButton->Object().SetActive(level != 0);
    skipItButton->SetActive(isUpgradeable);
}

bool UpgradeButtonBase::CheckUpgradeable() const {
    return level < Count(priceList->intList);
}

bool UpgradeButtonBase::CheckIsBuyable() const {
    return CanAfford(price);
}

// The check goes through the virtual CheckIsBuyable, so an override can refuse a purchase for
// reasons other than coins. Charging comes before upgrading, while `price` still belongs to the
// level being bought.
void UpgradeButtonBase::Buy(const std::string& source) {
    if (!CheckIsBuyable()) return;
    Charge(price, "upgrades", source);
    Upgrade();
}

void UpgradeButtonBase::OnUpgradeRVButtonClicked(const std::string& location) {
    services::AdsManager::Ins()->TryShowRV(location, this, &UpgradeButtonBase::OnRewardedAdsResult);
}

void UpgradeButtonBase::OnRewardedAdsResult(bool isRewarded) {
    if (isRewarded) Upgrade();
}

void UpgradeButtonBase::GrantUpgrade(const std::string& location) {
    if (location == rewardedVideoLocation) Upgrade();
}

// This base version plays the sound and the animation and leaves the level alone; raising it is up
// to an override.
void UpgradeButtonBase::Upgrade() {
    UiSfx::UpgradeSuccessfulSFX();
    UpgradeAnimation();
}

// Asks GetLevel directly, not the `level` field, which is only as fresh as the last LoadData.
void UpgradeButtonBase::ReportUpgrade(const std::string& item) const {
    services::ZenitManager::Instance().ItemUpgrades(item, GetLevel());
}

void UpgradeButtonBase::UpgradeAnimation() {
    constexpr int kVibrato = 5;
    _prtclUpgrade->SetActive(true);
    _prtclUpgrade->Get<ParticleSystem>()->Play();
    tween::PunchScale(*this, Vec3(0.15f), 0.5f, kVibrato);
    // The label reaches its highlight colour at 0.3 s, keeps it until the punch ends at 1 s, and
    // is back to normal at 1.3 s. Only then are the particles hidden.
    tween::Sequence(this)
        .Append(tween::PunchScale(upgradeLevelTxt, Vec3(0.2f), 1, kVibrato))
        .Join(tween::Tint(upgradeLevelTxt, upgradedLevelTXT_Color, 0.3f))
        .Append(tween::Tint(upgradeLevelTxt, upgradeLevelTXT_NormalColor, 0.3f))
        .OnComplete([this] { _prtclUpgrade->SetActive(false); });
}

}  // namespace merge
