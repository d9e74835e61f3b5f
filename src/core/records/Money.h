#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/reflect/Describe.h"
#include "engine/scene/Event.h"

namespace core {

/// The player's coins. Every change notifies the observers.
struct Money : std::enable_shared_from_this<Money> {
    /// The amount (negative when spent), the new balance, the category, the source and the currency. Raised before the
    /// observers hear of the change, and not for idle income.
    static inline engine::StaticEvent<int, std::int64_t, const std::string&, const std::string&, const std::string&>
        OnCurrencyTransaction;

    std::int64_t Coin = 0;

    void AddMoney(int amount, const std::string& cat, const std::string& source);
    /// Does not look at the balance: ask `CheckMoney` first.
    void SpendMoney(int amount, const std::string& cat, const std::string& source);
    bool CheckMoney(int money) const { return Coin >= money; }

private:
    void UpdateClass();
};
BOOST_DESCRIBE_STRUCT(Money, (), (Coin))

}  // namespace core
