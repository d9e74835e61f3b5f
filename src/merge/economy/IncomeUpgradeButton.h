#pragma once

#include "merge/Prelude.h"
#include "merge/economy/UpgradeButtonBase.h"

namespace merge {

/// Sells the income level: the factor on idle income.
class IncomeUpgradeButton : public UpgradeButtonBase {
public:
    int GetLevel() const override;
    void Upgrade() override;
    void OnUpgradeButtonClicked() override { Buy("income_level_upgrade"); }
};

}  // namespace merge
