#pragma once

#include "core/DataManager.h"
#include "debug/Prelude.h"

namespace debug {

/// The testers' cheats. Each changes the saved records as play would, and never past what the game can run on.
class CheatOptions {
public:
    /// The save slots go too.
    void ClearPreferences() const;

    void AddTile() const;
    /// One tile, if any is locked.
    void UnlockTiles() const;
    void DeleteAllItemsOnGrid() const;

    void AddMoney() const;
    void RemoveMoney() const;

    void UpgradeBoxLevel() const;
    void UpgradeClickLevel() const;
    void UpgradeIncomeLevel() const;
    /// The tap level stays.
    void ResetUpgradePanel() const;

private:
    Ref<core::DataManager> dataManager = core::DataManager::Instance();
};

}  // namespace debug
