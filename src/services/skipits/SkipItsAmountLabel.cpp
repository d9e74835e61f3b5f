/*
 * Follows the amount by event, and reads it again on enabling so that the text doesn't wait for
 * the next change.
 */
#include "services/skipits/SkipItsAmountLabel.h"

#include "services/skipits/SkipItsController.h"

namespace services {

void SkipItsAmountLabel::OnCreate() {
    SkipItsController::OnAmountChanged.Add(this, &SkipItsAmountLabel::Show);
}

void SkipItsAmountLabel::OnEnable() {
    Show(SkipItsController::Amount);
}

void SkipItsAmountLabel::Show(int amount) {
    _label->SetText(std::to_string(amount));
}

}  // namespace services
