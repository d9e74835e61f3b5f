#pragma once

#include <memory>

#include "engine/reflect/Describe.h"

namespace core {

/// Upgrade levels and pending offers. Every change notifies the observers.
struct UIData : std::enable_shared_from_this<UIData> {
    int boxLevel = 0;
    /// The level of the tap upgrade.
    int clickMultipler = 1;
    /// The level of the idle-income upgrade.
    int incomeMultipler = 1;
    bool dontShowHardRacePanel = false;
    bool isDiscountActive = false;
    bool isTileDiscountActive = false;
    bool isBoxDiscountActive = false;
    /// The unlock level of the last locked race that the race button showed.
    int unlockedRaceLevel = 0;

    void UpgradeBoxLevel();
    void UpgradeClickMultipler();
    void UpgradeIncomeMultipler();
    /// Makes this the current record and notifies the observers.
    void UpdateClass();
};
BOOST_DESCRIBE_STRUCT(UIData, (),
                      (boxLevel, clickMultipler, incomeMultipler, dontShowHardRacePanel, isDiscountActive,
                       isTileDiscountActive, isBoxDiscountActive, unlockedRaceLevel))

}  // namespace core
