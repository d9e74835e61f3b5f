/*
 * Shows a pop-up that plays the shared bounce opening and puts it back at rest on closing.
 * Opening() gathers the same pieces anew for Play and for Stop, so neither needs a kept state.
 */
#include "merge/popups/BasicPopUp.h"

#include "core/DataManager.h"
#include "merge/effects/UiSfx.h"
#include "services/remote/ABTestManager.h"

namespace merge {

BounceOpening BasicPopUp::Opening() const {
    return {.openId = "BasicOpenAnimation",
            .idleId = "BasicIdleAnimation",
            .popUp = Object(),
            .header = upperHeader,
            .title = unlocked_TXT,
            .explanation = bottomExplanation,
            .button = claim_BTN->Object(),
            .circle = backgroundCircle_IMG,
            .picture = unlockedItem,
            .shine = shineHolder_IMG};
}

void BasicPopUp::OpenUp() {
    if (core::CurrentTiles()->activeTile >= services::ABTestManager::Instance().max_tile_amount) return;
    Object().SetActive(true);
    // Play moves the shine without a null check, so it must not run without one.
    if (!shineHolder_IMG) return;
    Opening().Play();
    UiSfx::PopupAppearSFX();
}

void BasicPopUp::ClosePopUp() {
    Opening().Stop();
    Object().SetActive(false);
}

}  // namespace merge
