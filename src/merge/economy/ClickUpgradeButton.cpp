/*
 * Reads the tap level from the saved UI data and, on an upgrade, raises it before reporting and
 * announcing it.
 */
#include "merge/economy/ClickUpgradeButton.h"

#include "core/DataManager.h"

namespace merge {

int ClickUpgradeButton::GetLevel() const {
    return core::CurrentUIData()->clickMultipler;
}

void ClickUpgradeButton::Upgrade() {
    UpgradeButtonBase::Upgrade();
    core::CurrentUIData()->UpgradeClickMultipler();
    ReportUpgrade("click_level");
    NotifyUpgrade();
}

}  // namespace merge
