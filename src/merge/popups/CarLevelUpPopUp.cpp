/*
 * Presents a new part in a fixed order: UnlockItem fills the labels and activates the object,
 * OnEnable plays the staged opening, and its completion starts the idle loops. ClaimBtn ends the
 * tweens, updates the car's attributes and sends the part flying. `itemLevel` and `itemType` carry
 * the part from UnlockItem to the other two.
 */
#include "merge/popups/CarLevelUpPopUp.h"

#include "core/DataManager.h"
#include "merge/board/CarAttributes.h"
#include "merge/effects/FlyingItemPanel.h"
#include "merge/effects/UiSfx.h"
#include "merge/hud/NewRaceButtonComponent.h"
#include "merge/popups/BounceOpening.h"
#include "merge/popups/StagedOpening.h"
#include "services/adverts/InterstitialsAndBannerController.h"

namespace merge {
namespace {

constexpr float kArrowSway = 4;

}  // namespace

void CarLevelUpPopUp::UnlockItem(SpritePtr itemSprite, int level, core::ItemType type) {
    const int carLevel = core::CurrentItems()->GetCarLevel();
    itemLevel = level;
    itemType = type;
    oldCarLevel_TXT->SetText(fmt::format("Lv. {}", carLevel));
    // The new level is taken as one above the present one, so at car level 6 the labels read 6 and
    // 7.
    newCarLevel_TXT->SetText(fmt::format("Lv. {}", carLevel + 1));
    ShowPart(std::move(itemSprite), level, type, *newItemLevel_TXT, *attribute_TXT);
    ShowUnlockNotice(carLevel + 1);
    // Last, because OnEnable reads the sprite and the fields set above.
    Object().SetActive(true);
}

void CarLevelUpPopUp::ShowUnlockNotice(int carLevel) {
    const bool unlocksRace = raceButtonSO->CheckLevelUnlocked(carLevel);
    // The race unlock goes first: when it holds, the rival is not checked and the notice is about
    // the race.
    const bool hasNotice = unlocksRace || raceButtonSO->CheckTopRivalReached(carLevel);
    unlockInfoContainer->SetActive(hasNotice);
    racebuttonParent->SetActive(hasNotice);
    if (!hasNotice) return;
    unlockInfo_TXT->SetText(unlocksRace ? "RACE UNLOCKED!" : "TOP RIVAL LEVEL REACHED");
    raceButton->location = unlocksRace ? "panel_Unlock" : "panel_TopRivalReached";
}

void CarLevelUpPopUp::OnEnable() {
    // ClaimBtn can kill the idle tweens midway, so what they move is put back to its start here.
    itemShineEffect_IMG->SetLocalPosition({-kShineReach, 0, 0});
    carLevelArrow_TXT->SetLocalPosition({-kArrowSway, 0, 0});
    newItem_IMG->SetLocalScale(1);
    exclamationMark_IMG->SetLocalScale(1);
    newCarLevel_IMG->SetLocalScale(kCarLevelScale);
    PlayStagedOpening(*this, kItemUnlockOpenId, popUpAnimatedTransforms, animatedItemEase).OnComplete([this] {
        PlayIdle();
    });
    UiSfx::PopupAppearSFX();
    FlyingItemPanel->SetUp(itemType, itemLevel, itemImage->GetSprite());
}

void CarLevelUpPopUp::PlayIdle() {
    // The shine waits 3 seconds, sweeps for 0.5 and starts over, while the loop below swings back
    // and forth, so the two need separate sequences.
    tween::Sequence(this)
        .Id(kItemUnlockIdleId)
        .Wait(3)
        .Append(tween::LocalMove(itemShineEffect_IMG, tween::Axis::X, kShineReach, 0.5f))
        .Loops(tween::kForever);
    tween::Sequence(this)
        .Id(kItemUnlockIdleId)
        .Append(tween::Scale(newItem_IMG, 1.2f, 0.4f))
        .Join(tween::LocalMove(carLevelArrow_TXT, tween::Axis::X, kArrowSway, 0.5f))
        .Join(tween::Scale(exclamationMark_IMG, 1.1f, 0.4f))
        .Join(tween::Scale(newCarLevel_IMG, 0.355f, 0.4f))
        .Loops(tween::kForever, tween::Loop::Yoyo);
}

void CarLevelUpPopUp::ClaimBtn() {
    // Not by id: the warnings that open over this pop-up share its opening's.
    tween::KillOwnedBy(*this);
    CarAttributes::Instance().UpdateAttributes(itemType, itemLevel);
    FlyingItemPanel->StartFlying();
    Object().SetActive(false);
    services::InterstitialsAndBannerController::TriggerInterstitial(services::EInterstitialLocation::LevelUpPopup);
}

}  // namespace merge
