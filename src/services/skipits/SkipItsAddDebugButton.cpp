/*
 * Makes each click add one skip-it, with "Debug" as its source.
 */
#include "services/skipits/SkipItsAddDebugButton.h"

#include "services/skipits/SkipItsController.h"

namespace services {

void SkipItsAddDebugButton::OnCreate() {
    _buttonCached->onClick.Add(this, [] { SkipItsController::Add(1, "Debug"); });
}

}  // namespace services
