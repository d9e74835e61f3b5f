/*
 * Reads the income level from the saved UI data and, on an upgrade, raises it before reporting and
 * announcing it.
 */
#include "merge/economy/IncomeUpgradeButton.h"

#include "core/DataManager.h"

namespace merge {

int IncomeUpgradeButton::GetLevel() const {
    return core::CurrentUIData()->incomeMultipler;
}

void IncomeUpgradeButton::Upgrade() {
    UpgradeButtonBase::Upgrade();
    core::CurrentUIData()->UpgradeIncomeMultipler();
    ReportUpgrade("income_level");
    NotifyUpgrade();
}

}  // namespace merge
