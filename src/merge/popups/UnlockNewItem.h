/*
 * Joins PartPopUp's filling of labels and picture to a BounceOpening, and keeps the part between
 * UnlockItem and ClaimBtn.
 */
#pragma once

#include "merge/Prelude.h"
#include "merge/popups/BounceOpening.h"
#include "merge/popups/PartPopUp.h"

namespace merge {

/// A plainer level-up pop-up, about the part alone.
class UnlockNewItem : public PartPopUp {
public:
    // UnlockItem sets this and `partLevel`; OnEnable and ClaimBtn read them.
    core::ItemType _partType = core::ItemType::Body;
    int partLevel = 0;

    // Shows the part's name and serves as the opening's header.
    Ref<ui::Label> NewItem_TXT;
    Ref<ui::Label> lvl;
    Ref<ui::Label> attributeTxt;

    Ref<SceneObject> levelContainer;
    Ref<SceneObject> backgroundCircle_IMG;
    Ref<SceneObject> itemEffect_IMG;
    Ref<SceneObject> unlocked_TXT;
    Ref<SceneObject> levelRight_TXT;
    Ref<SceneObject> claim_BTN;

    void UnlockItem(SpritePtr itemSprite, int itemLevel, core::ItemType itemType);
    void ClaimBtn();

private:
    void OnEnable() override;

    BounceOpening Opening() const;
};

}  // namespace merge
