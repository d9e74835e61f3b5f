/*
 * Clicks flip the shared lock, and the views follow its event; the first Show covers a lock that
 * was loaded before this subscribed.
 */
#include "services/skipits/SkipItsUseLockToggle.h"

#include "services/skipits/SkipItsController.h"

namespace services {

void SkipItsUseLockToggle::OnCreate() {
    _buttonCached->onClick.Add(this, SkipItsController::ToggleUseLock);
    SkipItsController::OnUseLockChanged.Add(this, &SkipItsUseLockToggle::Show);
    Show(SkipItsController::IsUseLocked);
}

void SkipItsUseLockToggle::Show(bool isUseLocked) {
    _viewUseUnlocked->SetActive(!isUseLocked);
    _viewUseLocked->SetActive(isUseLocked);
}

}  // namespace services
