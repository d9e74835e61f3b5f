/*
 * Earns idle income at a fixed interval, from remote income lists and the player's income level.
 * In the merge scene each interval only raises an event, leaving the payment to its listeners; in
 * other scenes the saved items are added up and paid here. The object outlives scene loads, so the
 * interval carries on between them.
 */
#include "merge/economy/MoneyManager.h"

#include "core/DataManager.h"
#include "services/remote/ABTestManager.h"

namespace merge {
namespace {

constexpr const char* kMergeScene = "GameScene";

const std::vector<float>& IncomeByLevel() {
    return services::ABTestManager::Instance().item_idle_income_list;
}

/// The factor of the player's income level; nothing until both remote lists have come.
std::optional<float> EarnMultiplier() {
    const std::vector<float>& factors = services::ABTestManager::Instance().itemIdleIncomeMultiperList;
    if (factors.empty() || IncomeByLevel().empty()) return std::nullopt;
    // Income levels count from 1, so level 1 reads entry 0.
    return AtOrNearest(factors, core::CurrentUIData()->incomeMultipler - 1);
}

}  // namespace

void MoneyManager::LoadRemoteData() {
    // Used as the seconds between two earnings, so a larger value means rarer income.
    _earnSecond = services::ABTestManager::Instance().idle_income_frequency;
}

std::optional<int> MoneyManager::IncomeOfPart(int partLevel) {
    const std::optional<float> multiplier = EarnMultiplier();
    if (!multiplier) return std::nullopt;
    return Saturate(*multiplier * AtOrNearest(IncomeByLevel(), partLevel - 1));
}

void MoneyManager::PayIdleIncome(int amount) {
    core::CurrentMoney()->AddMoney(amount, "idle", "idle");
}

void MoneyManager::CalculateItemsMoney() {
    const std::optional<float> multiplier = EarnMultiplier();
    if (!multiplier) return;

    float sum = 0;
    for (const core::ItemDataPtr& item : core::CurrentItems()->itemsData) {
        // Closed boxes and levels outside the list earn nothing. With incomes 2 and 5 and a factor
        // of 1.5, opened parts of levels 1 and 2 add 3 and 7.5. The sum stays a float until the
        // end, so that fractions of several parts add up.
        const bool isListed = item->ItemLevel >= 1 && item->ItemLevel <= Count(IncomeByLevel());
        if (item->BoxIsOpened && isListed) sum += At(IncomeByLevel(), item->ItemLevel - 1) * *multiplier;
    }
    PayIdleIncome(Saturate(sum));
}

void MoneyManager::RegisterInstance() {
    MonoSingleton::RegisterInstance();
    Object().KeepAcrossLoads();
}

void MoneyManager::OnUpdate() {
    if (!_isEarnStarted || Time::Now() <= _nextEarnTime) return;
    // Counted from now and not from the time that was due, so a long pause brings one earning and
    // no backlog.
    _nextEarnTime = Time::Now() + *_earnSecond;
    if (Scenes::CurrentName() == kMergeScene) {
        OnMoneyUpdates.Raise();
    } else {
        CalculateItemsMoney();
    }
}

}  // namespace merge
