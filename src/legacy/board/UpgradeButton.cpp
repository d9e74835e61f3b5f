/*
 * Raises one of three levels in the UI record, chosen by `type`, against coins or a watched
 * advert. `LoadData` copies the level and its price out of the record into the button. The buy
 * button runs through `Upgrade` and `TryPay`; the advert button runs through `UpgradeWithRv` and
 * `Offer`, and its level rises only in the result callback. Box levels must also pass
 * `CheckBoxRequirement` on both ways.
 */
#include "legacy/board/UpgradeButton.h"

#include "core/DataManager.h"
#include "engine/reflect/EnumNames.h"
#include "engine/tween/Tween.h"
#include "merge/board/MergeGame.h"
#include "merge/economy/Prices.h"
#include "services/adverts/AdsManager.h"

namespace legacy {
namespace {

constexpr int kLastClickLevel = 5;

/// Whether the car is good enough for the next box level. If not, the merge screen says what it lacks.
bool CheckBoxRequirement() {
    const int boxLevel = core::CurrentUIData()->boxLevel;
    // An empty result means that no part holds the box back. Otherwise, at box level 3 the message
    // names the part and asks for level 4.
    const std::optional<core::ItemType> part = merge::PartBlockingBoxUpgrade(*core::CurrentItems(), boxLevel);
    if (!part) return true;

    const Ref<ui::Label> error = merge::MergeGame::Find()->boxErrorTxt;
    error->SetText(fmt::format("{} Level {} Required", EnumName(*part), boxLevel + 1));
    error->Object().SetActive(true);
    // The label hides itself after a second and a half.
    tween::After(error, 1.5f, [error] { error->Object().SetActive(false); });
    return false;
}

}  // namespace

void UpgradeButton::OnEnable() {
    core::DataManager::Instance().ObservableUIData.SubscribeOnce(this, &UpgradeButton::LoadData);
}

void UpgradeButton::OnStart() {
    // Fills the texts and the price at once, without waiting for the record to change.
    LoadData(*core::CurrentUIData());
    buyButton->onClick.Add(this, &UpgradeButton::Upgrade);
    rvButton->onClick.Add(this, &UpgradeButton::UpgradeWithRv);
}

void UpgradeButton::LoadData(const core::UIData& data) {
    level = LevelIn(data);
    // With ten prices, levels 0 to 9 are for sale. Level 10 has no entry to read, so it gets price
    // 0 and the text "MAX".
    price = HasPrice(level) ? At(priceList->intList, level) : 0;
    upgradeLevelTxt->SetText(std::to_string(level));
    upgradePriceTxt->SetText(HasPrice(level) ? std::to_string(price) : "MAX");
}

int UpgradeButton::LevelIn(const core::UIData& data) const {
    if (type == UpgradeType::Box) return data.boxLevel;
    return type == UpgradeType::Income ? data.incomeMultipler : data.clickMultipler;
}

bool UpgradeButton::HasPrice(int atLevel) const {
    return atLevel >= 0 && atLevel < Count(priceList->intList);
}

void UpgradeButton::Upgrade() {
    switch (type) {
        case UpgradeType::Box: return UpgradePartLevel();
        case UpgradeType::Income: return UpgradeIncome();
        case UpgradeType::Click: return UpgradeClick();
    }
}

void UpgradeButton::UpgradePartLevel() {
    // During the tutorial the tap only ends the tutorial: no coins are spent and no level rises.
    if (!core::CurrentTutorial().isUpgradeTutFinish) return FinishUpgradeTutorial();
    // The order matters: `TryPay` takes the coins, so the requirement has to be met before it
    // runs.
    if (CheckBoxRequirement() && TryPay("box_level_upgrade")) core::CurrentUIData()->UpgradeBoxLevel();
}

void UpgradeButton::UpgradeIncome() {
    if (TryPay("income_level_upgrade")) ++core::CurrentUIData()->incomeMultipler;
}

void UpgradeButton::UpgradeClick() {
    // The limit is tested first, so that a tap at level 5 costs nothing.
    if (core::CurrentUIData()->clickMultipler < kLastClickLevel && TryPay("click_level_upgrade"))
        ++core::CurrentUIData()->clickMultipler;
}

bool UpgradeButton::TryPay(const std::string& source) {
    // A level past the list has price 0, so the coins alone can't tell that it isn't for sale.
    if (!HasPrice(LevelIn(*core::CurrentUIData())) || !core::CurrentMoney()->CheckMoney(price)) return false;
    core::CurrentMoney()->SpendMoney(price, "upgrades", source);
    return true;
}

void UpgradeButton::FinishUpgradeTutorial() {
    core::CurrentTutorial().isUpgradeTutFinish = true;
    // These are fixed texts for the end of the tutorial; `level` and `price` keep their values.
    upgradePriceTxt->SetText("500");
    upgradeLevelTxt->SetText("1");
    merge::MergeGame::Find()->upgradePanelTuttorial->SetActive(false);
}

void UpgradeButton::UpgradeWithRv() {
    switch (type) {
        case UpgradeType::Box: return RequestPartAdvert();
        case UpgradeType::Income: return RequestIncomeAdvert();
        case UpgradeType::Click: return RequestClickAdvert();
    }
}

void UpgradeButton::RequestPartAdvert() {
    if (CheckBoxRequirement()) Offer("RV_PartUpgrade", &UpgradeButton::OnPartAdvertResult);
}

void UpgradeButton::RequestIncomeAdvert() {
    Offer("RV_IncomeUpgrade", &UpgradeButton::OnIncomeAdvertResult);
}

void UpgradeButton::RequestClickAdvert() {
    Offer("RV_ClickUpgrade", &UpgradeButton::OnClickAdvertResult);
}

void UpgradeButton::Offer(const std::string& location, void (UpgradeButton::*onResult)(bool)) {
    // At the last level no advert is offered, since there would be nothing to give for it.
    if (HasPrice(LevelIn(*core::CurrentUIData()))) services::AdsManager::Ins()->TryShowRV(location, this, onResult);
}

void UpgradeButton::OnPartAdvertResult(bool isSuccess) {
    if (isSuccess) UpgradePartLevelRV();
}

void UpgradeButton::OnIncomeAdvertResult(bool isSuccess) {
    if (isSuccess) UpgradeIncomeRV();
}

void UpgradeButton::OnClickAdvertResult(bool isSuccess) {
    if (isSuccess) UpgradeClickRV();
}

void UpgradeButton::UpgradePartLevelRV() {
    ++core::CurrentUIData()->boxLevel;
}

void UpgradeButton::UpgradeIncomeRV() {
    ++core::CurrentUIData()->incomeMultipler;
}

void UpgradeButton::UpgradeClickRV() {
    ++core::CurrentUIData()->clickMultipler;
}

}  // namespace legacy
