/*
 * Bursts the blue box once: it restarts the tap button, deals five boxes and moves the script on.
 */
#include "tutorial/board/FillItem.h"

#include "tutorial/TuttorialController.h"
#include "tutorial/board/MergeGame.h"
#include "tutorial/board/TapComponent.h"

namespace TutorialGarage {

void FillItem::Open() {
    constexpr int kBoxesInside = 5;
    if (std::exchange(_hasBurst, true)) return;

    OnFillBoxOpen.Raise();
    _mergeGame->fillButton->IsActive = true;
    _mergeGame->fillButton->StartTimer = true;
    for (int i = 0; i < kBoxesInside; ++i) _mergeGame->CreateItem();
    tutorial::TuttorialController::Instance().GetNextStep();
    // Its tile is freed last, so no new box lands on it.
    Remove();
}

}  // namespace TutorialGarage
