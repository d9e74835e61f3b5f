/*
 * Fills the pop-up each time it is enabled, from the saved car, tile and UI records. The two
 * discount panels are shown independently of each other, and the pop-up deactivates itself when
 * neither applies. Nothing here watches for later changes, so LoadPanelData has to run again to
 * pick them up.
 */
#include "merge/economy/BeterCarRequiredPopUp.h"

#include "core/DataManager.h"
#include "engine/platform/Log.h"
#include "merge/economy/Prices.h"
#include "merge/effects/UiSfx.h"
#include "merge/popups/StagedOpening.h"

namespace merge {

void BeterCarRequiredPopUp::OnEnable() {
    UiSfx::PopupAppearSFX();
    PlayStagedOpening(*this, kItemUnlockOpenId, popUpAnimatedTransforms, animatedItemEase);
    LoadPanelData();
}

void BeterCarRequiredPopUp::LoadPanelData() {
    const auto discounts = core::CurrentUIData();
    const int lockedTiles = core::CurrentTiles()->notOpenedTile;
    reachLevelTxt->SetText(fmt::format("Lv.{0}", buttonConfig->GetUnlockLevel(core::CurrentCar()->winedRaceCount)));
    Log::Info("{}", lockedTiles);

    const bool offersTile = lockedTiles > 0 && discounts->isTileDiscountActive;
    // An active box discount is not enough: with car parts too low for the upgrade the offer stays
    // hidden, since it could not be used.
    const bool offersBox = discounts->isBoxDiscountActive && CheckUpgradeIsPosibble().empty();
    tilePanelParent->SetActive(offersTile);
    boxPanelParent->SetActive(offersBox);
    if (!offersTile && !offersBox) Close();
}

std::string BeterCarRequiredPopUp::CheckUpgradeIsPosibble() const {
    return BoxRequirement(*core::CurrentItems(), core::CurrentUIData()->boxLevel);
}

}  // namespace merge
