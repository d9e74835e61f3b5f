/*
 * Keeps the amount and the lock as class-wide state, saves both after a change and only then
 * raises the events.
 */
#include "services/skipits/SkipItsController.h"

#include "engine/storage/Prefs.h"

namespace services {

void SkipItsController::OnCreate() {
    _analytics = std::make_unique<SkipItsAnalytics>();
    LoadPersistentData();
    Object().KeepAcrossLoads();
}

// The location is a copy, because a listener of OnAmountChanged might destroy the owner of the
// string before OnUsed is raised.
void SkipItsController::Use(std::string rvLocation) {
    if (*IsUseLocked) return;
    if (*Amount <= 0) {
        OnNotEnough.Raise();
        return;
    }
    --*Amount;
    SavePersistentData();
    OnAmountChanged.Raise(Amount);
    OnUsed.Raise(rvLocation);
}

void SkipItsController::Add(int addedAmount, const std::string& source) {
    // Added as doubles, since 2147483647 + 1 would overflow an int before Saturate could act.
    Amount = Saturate(static_cast<double>(*Amount) + addedAmount);
    // Listeners to the lock already see the new amount.
    if (*IsUseLocked) ToggleUseLock();
    SavePersistentData();
    OnAdded.Raise(addedAmount, source);
    OnAmountChanged.Raise(Amount);
}

void SkipItsController::ToggleUseLock() {
    IsUseLocked = !*IsUseLocked;
    SavePersistentData();
    OnUseLockChanged.Raise(IsUseLocked);
}

void SkipItsController::LoadPersistentData() {
    Amount = Prefs::GetInt(SkipItsPrefsKeys::Amount, 0);
    IsUseLocked = Prefs::GetInt(SkipItsPrefsKeys::UseLocked, 0) == 1;
    OnAmountChanged.Raise(Amount);
    OnUseLockChanged.Raise(IsUseLocked);
}

void SkipItsController::SavePersistentData() {
    Prefs::SetInt(SkipItsPrefsKeys::Amount, Amount);
    Prefs::SetInt(SkipItsPrefsKeys::UseLocked, *IsUseLocked ? 1 : 0);
    Prefs::Save();
}

}  // namespace services
