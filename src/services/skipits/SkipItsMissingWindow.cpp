/*
 * Opens its view when a use finds no skip-it left, and closes it once some are added.
 */
#include "services/skipits/SkipItsMissingWindow.h"

#include "services/skipits/SkipItsController.h"

namespace services {

void SkipItsMissingWindow::OnCreate() {
    CloseWindow();
    SkipItsController::OnNotEnough.Add(this, [this] {
        if (IsWanted()) _view->SetActive(true);
    });
    SkipItsController::OnAdded.Add(this, [this](int, const std::string&) {
        if (IsWanted()) CloseWindow();
    });
}

}  // namespace services
