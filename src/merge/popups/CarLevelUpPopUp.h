#pragma once

#include <vector>

#include "core/assets/RaceButtonSO.h"
#include "engine/math/Curve.h"
#include "merge/Prelude.h"
#include "merge/popups/PartPopUp.h"

namespace merge {

class NewRaceButtonComponent;

/// Presents a new best part and the car level that it brings, and offers the race that this opens up.
class CarLevelUpPopUp : public PartPopUp {
public:
    /// The scale at which `newCarLevel_IMG` rests.
    static constexpr float kCarLevelScale = 0.34f;

    int itemLevel = 0;
    core::ItemType itemType = core::ItemType::Body;

    std::shared_ptr<core::RaceButtonSO> raceButtonSO;
    std::vector<Ref<SceneObject>> popUpAnimatedTransforms;
    Curve animatedItemEase;

    Ref<ui::Label> newItemLevel_TXT;
    Ref<ui::Label> attribute_TXT;
    Ref<ui::Label> oldCarLevel_TXT;
    Ref<ui::Label> newCarLevel_TXT;

    Ref<SceneObject> newItem_IMG;
    Ref<SceneObject> carLevelArrow_TXT;
    Ref<SceneObject> newCarLevel_IMG;
    Ref<SceneObject> exclamationMark_IMG;
    Ref<SceneObject> itemShineEffect_IMG;

    Ref<SceneObject> unlockInfoContainer;
    Ref<ui::Label> unlockInfo_TXT;
    Ref<SceneObject> racebuttonParent;
    Ref<NewRaceButtonComponent> raceButton;

    /// Call it before the part's level is raised on the board.
    void UnlockItem(SpritePtr itemSprite, int level, core::ItemType type);
    void ClaimBtn();

private:
    void OnEnable() override;

    void ShowUnlockNotice(int carLevel);
    void PlayIdle();
};

}  // namespace merge
