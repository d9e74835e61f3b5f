/*
 * Adds to and takes from the balance, stopping at the limits of 64 bits. The balance changes
 * first, then the transaction event carries the new value, and the observers come last.
 */
#include "core/records/Money.h"

#include "core/DataManager.h"

namespace core {

namespace {

constexpr const char* kCurrency = "cash";
constexpr const char* kIdleCategory = "idle";

std::int64_t SaturatingSum(std::int64_t balance, std::int64_t change) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Taking the change off the limit first keeps every step in range: at 5 below the maximum, a
    // change of 10 gives min(max - 5, max - 10) + 10 = max.
    return change > 0 ? std::min(balance, Limits::max() - change) + change
                      : std::max(balance, Limits::min() - change) + change;
}

}  // namespace

void Money::AddMoney(int amount, const std::string& cat, const std::string& source) {
    Coin = SaturatingSum(Coin, amount);
    if (cat != kIdleCategory) OnCurrencyTransaction.Raise(amount, Coin, cat, source, kCurrency);
    UpdateClass();
}

void Money::SpendMoney(int amount, const std::string& cat, const std::string& source) {
    // Widened before the minus sign, here and in the event, because the lowest int has no positive
    // counterpart among ints.
    Coin = SaturatingSum(Coin, -std::int64_t{amount});
    OnCurrencyTransaction.Raise(Saturate(-static_cast<double>(amount)), Coin, cat, source, kCurrency);
    UpdateClass();
}

void Money::UpdateClass() {
    DataManager::Instance().ObservableMoney.SetValue(shared_from_this());
}

}  // namespace core
