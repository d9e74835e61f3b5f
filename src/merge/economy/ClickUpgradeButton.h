#pragma once

#include "merge/Prelude.h"
#include "merge/economy/UpgradeButtonBase.h"

namespace merge {

/// Sells the tap level: how far a tap fills the box bar.
class ClickUpgradeButton : public UpgradeButtonBase {
public:
    int GetLevel() const override;
    void Upgrade() override;
    void OnUpgradeButtonClicked() override { Buy("click_level_upgrade"); }
};

}  // namespace merge
