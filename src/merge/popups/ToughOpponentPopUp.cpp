/*
 * Replays the staged opening and rewrites the rival's level at each activation. Closing hides the
 * warning, claims the level-up pop-up if one is found and stores the checkbox's value.
 */
#include "merge/popups/ToughOpponentPopUp.h"

#include "core/DataManager.h"
#include "merge/hud/Checkbox.h"
#include "merge/popups/CarLevelUpPopUp.h"
#include "merge/popups/StagedOpening.h"

namespace merge {

void ToughOpponentPopUp::OnEnable() {
    // Pieces after the second have no entry and grow to 1.
    constexpr float kEndScales[] = {1, kPictureScale};
    PlayStagedOpening(*this, kItemUnlockOpenId, popUpAnimatedTransforms, animatedItemEase, kEndScales);
    opponentLvl->SetText(fmt::format("Lv.{0}", buttonConfig->GetTopRivals(core::CurrentCar()->winedRaceCount)));
}

void ToughOpponentPopUp::Close() {
    Object().SetActive(false);
    if (const auto levelUp = Scenes::Find<CarLevelUpPopUp>()) levelUp->ClaimBtn();
    core::CurrentUIData()->dontShowHardRacePanel = checkbox->GetValue();
}

}  // namespace merge
