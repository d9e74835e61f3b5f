/*
 * Picks the button's picture and hides the coin button by level parity before the ordinary box
 * check runs.
 */
#include "merge/economy/BoxUpgradeButtonA.h"

namespace merge {

void BoxUpgradeButtonA::CheckButtonInteractable() {
    // Levels 0, 1, 3 and 5 sell for coins; 2, 4 and 6 do not.
    const bool isForCoins = GetLevel() < 2 || GetLevel() % 2 == 1;
    buttonImage->SetSprite(isForCoins ? normalImage : RVImage);
    buyButton->Object().SetActive(isForCoins);
    BoxUpgradeButton::CheckButtonInteractable();
}

}  // namespace merge
