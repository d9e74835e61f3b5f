#pragma once

#include <optional>

#include "core/base/MonoSingleton.h"
#include "merge/Prelude.h"

namespace merge {

/// The clock of idle income, for the whole run. On the merge scene each part pays its own share; anywhere else this
/// pays for the saved board.
class MoneyManager : public core::MonoSingleton<MoneyManager> {
public:
    /// Each tick on the merge scene.
    Event<> OnMoneyUpdates;
    bool _isEarnStarted = true;

    /// Takes the interval from remote configuration.
    static void LoadRemoteData();

    /// What one part earns in a tick at the player's income level; nothing until the remote lists have come.
    static std::optional<int> IncomeOfPart(int partLevel);
    static void PayIdleIncome(int amount);

    /// Pays one tick for the whole saved board.
    void CalculateItemsMoney();

protected:
    void RegisterInstance() override;

private:
    void OnStart() override { LoadRemoteData(); }
    void OnUpdate() override;

    static inline ClassWide<float> _earnSecond{3};
    double _nextEarnTime = 0;
};

}  // namespace merge
