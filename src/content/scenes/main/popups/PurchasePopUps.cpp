/*
 * Builds the pop-ups that sell a new tile and the emptying of a full bin. Both start as a prize
 * card, turn into their own class through `Become`, and get a price button beside an advert button
 * in the footer. Only the new tile has a skip-it offer and discount marks, and only its handle is
 * stored in `MergeGame`.
 */
#include "content/scenes/main/popups/PopUpPieces.h"

#include "content/scenes/main/hud/OfferCard.h"
#include "content/scenes/main/popups/PopUpKit.h"
#include "content/widgets/PriceTint.h"
#include "content/widgets/SkipIts.h"
#include "content/widgets/Widgets.h"
#include "engine/config/Configs.h"
#include "merge/board/MergeGame.h"
#include "merge/economy/NewTile.h"
#include "merge/economy/TilePurchase.h"
#include "merge/popups/BinPopup.h"

namespace content {
namespace {

using namespace widgets;

// The two boxes mirror each other: they span -394 to -10 and 10 to 394, which leaves a gap of 20.
constexpr Box kBuyBox{.x = -202, .width = 384, .height = 140};
constexpr Box kAdvertBox{.x = 202, .width = 384, .height = 140};

Ref<merge::NewTile> AddNewTilePopUp(SceneObject& parent) {
    const PrizeCard card = AddPrizeCard(
        parent, "NewTile_PopUp",
        {"NEW TILE", "icons/new_tile", "MORE ROOM!", "One more tile holds one more part, and it earns coins too."});
    const auto popUp = card.Become<merge::NewTile>();
    popUp->itemEffect_IMG = card.prize.shine;
    popUp->_newTilePrices = Configs::Load<core::IntListSO>("TilePrices");
    card.frame.close->onClick.Add(popUp, &merge::NewTile::CloseNewTilePopup);

    const ButtonParts buy = PriceButton(card.frame.footer, "Buy", kBuyBox);
    const ButtonParts advert = AdvertButton(card.frame.footer, "Advert", kAdvertBox);
    popUp->moneyClaim_BTN = buy.button;
    popUp->price_TXT = buy.label;
    // The handle is copied into the check, which is still called long after this function has
    // returned.
    GreyWhileTooDear(buy, [popUp] { return popUp->IsAffordable(); });
    popUp->claim_BTN = advert.button;
    // The offer takes the same box as the advert button, so it covers that button exactly. Move
    // the two together.
    popUp->skipItsRewarded = SkipItOffer(card.frame.footer, kAdvertBox, merge::kNewTileLocation, advert.root).root;

    const DiscountMarks marks =
        AddDiscountMarks(buy.root, {.x = 14, .y = -4, .size = 100, .anchor = anchor::TopLeft}, buy.root);
    popUp->discountImg = marks.badge;
    popUp->discountObject = marks.oldPrice;
    popUp->discountOrginalTxt = marks.oldPriceText;
    return popUp;
}

void AddBinPopUp(SceneObject& parent) {
    const PrizeCard card =
        AddPrizeCard(parent, "Bin_PopUp",
                     {"BIN FULL", "icons/bin", "EMPTY IT NOW?", "Or wait, and it frees<br>one slot at a time."});
    const auto popUp = card.Become<merge::BinPopup>();
    popUp->itemEffect_IMG = card.prize.shine;
    popUp->prices = Configs::Load<core::IntListSO>("BinPrices");
    // The close button is handed over without a handler, whereas the new tile's is connected here.
    popUp->closeButton = card.frame.close;

    const ButtonParts buy = PriceButton(card.frame.footer, "Buy", kBuyBox);
    popUp->buyButton = buy.button;
    popUp->priceTxt = buy.label;
    popUp->rvButton = AdvertButton(card.frame.footer, "Advert", kAdvertBox).button;
    // `claim_BTN` is the whole footer here, so showing or hiding it affects both buttons. In the
    // new tile's pop-up the same name holds just the advert button.
    popUp->claim_BTN = card.frame.footer;
}

}  // namespace

void AddPurchasePopUps(MainScene& scene) {
    scene.mergeGame->NewTile_PopUp = AddNewTilePopUp(*scene.popUps);
    AddBinPopUp(*scene.popUps);
}

}  // namespace content
