/*
 * Builds the garage and new tile announcements from one template, and stores each in
 * `scene.mergeGame`, which must be set beforehand. They differ only in name, texts and icon.
 */
#include "content/scenes/main/popups/PopUpPieces.h"

#include "content/scenes/main/popups/PopUpKit.h"
#include "content/widgets/Widgets.h"
#include "merge/board/MergeGame.h"
#include "merge/popups/BasicPopUp.h"

namespace content {
namespace {

Ref<merge::BasicPopUp> AddUnlockPopUp(SceneObject& parent, std::string name, PrizeCardOptions options) {
    // Overrides whatever the caller passed. `options` is a copy, so the caller's own value is
    // untouched, and the claim button below is what the component gets for dismissing the card.
    options.closable = false;
    const PrizeCard card = AddPrizeCard(parent, std::move(name), options);
    const auto popUp = card.Become<merge::BasicPopUp>();
    popUp->shineHolder_IMG = card.prize.shine;
    popUp->claim_BTN = widgets::Button(card.frame.footer, "Claim", {}, {.text = "GREAT!"}).button;
    AddConfetti(card.frame.card);
    return popUp;
}

}  // namespace

void AddUnlockPopUps(MainScene& scene) {
    scene.mergeGame->GarageUnlock_PopUp =
        AddUnlockPopUp(*scene.popUps, "GarageUnlock_PopUp",
                       {"GARAGE", "icons/garage", "UNLOCKED!", "Dress your car in new paint,<br>stickers and neon."});
    scene.mergeGame->TileUnlock_PopUp = AddUnlockPopUp(
        *scene.popUps, "TileUnlock_PopUp",
        {"NEW TILE", "icons/new_tile", "ON SALE NOW!", "Tap the new tile on your board<br>to make it yours."});
}

}  // namespace content
