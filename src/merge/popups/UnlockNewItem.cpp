/*
 * Shows a new part with the bounce opening. UnlockItem stores the part and activates the object,
 * OnEnable plays the opening and prepares the flying panel, and ClaimBtn stops the tweens, applies
 * the part and sets the panel flying.
 */
#include "merge/popups/UnlockNewItem.h"

#include "merge/board/CarAttributes.h"
#include "merge/effects/FlyingItemPanel.h"
#include "merge/popups/StagedOpening.h"

namespace merge {

BounceOpening UnlockNewItem::Opening() const {
    return {.openId = kItemUnlockOpenId,
            .idleId = kItemUnlockIdleId,
            .popUp = Object(),
            .header = NewItem_TXT->Object(),
            .title = unlocked_TXT,
            .explanation = levelContainer,
            .button = claim_BTN,
            .circle = backgroundCircle_IMG,
            .picture = itemImage->Object(),
            .shine = itemEffect_IMG,
            .arrow = levelRight_TXT};
}

void UnlockNewItem::UnlockItem(SpritePtr itemSprite, int itemLevel, core::ItemType itemType) {
    _partType = itemType;
    partLevel = itemLevel;
    lvl->SetText(std::to_string(itemLevel));
    ShowPart(std::move(itemSprite), itemLevel, itemType, *NewItem_TXT, *attributeTxt);
    // OnEnable reads the part and the sprite, so they are set before this.
    Object().SetActive(true);
}

void UnlockNewItem::OnEnable() {
    Opening().Play();
    FlyingItemPanel->SetUp(_partType, partLevel, itemImage->GetSprite());
}

void UnlockNewItem::ClaimBtn() {
    Opening().Stop();
    // After Stop, which would set the picture's scale back to 1.
    itemImage->Object().SetLocalScale(0);
    CarAttributes::Instance().UpdateAttributes(_partType, partLevel);
    Object().SetActive(false);
    FlyingItemPanel->StartFlying();
}

}  // namespace merge
