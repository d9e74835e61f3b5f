/*
 * Builds two pop-ups about racing: a warning that the rival is stronger, which still lets the
 * player race, and a "race locked" notice with a discounted tile and box. Each builder takes a
 * frame from `PopUp`, puts a merge component on its root and hands that component the labels,
 * buttons and parents it works with. `AddRacePopUps` builds both, then points the race buttons
 * under `scene.popUps` at the second one, so that step has to come last.
 */
#include "content/scenes/main/popups/PopUpPieces.h"

#include "content/scenes/main/hud/OfferCard.h"
#include "content/scenes/main/hud/RaceButton.h"
#include "content/scenes/main/popups/PopUpKit.h"
#include "content/widgets/Widgets.h"
#include "engine/config/Configs.h"
#include "engine/ui/LinearLayout.h"
#include "merge/economy/BeterCarRequiredPopUp.h"
#include "merge/economy/DiscountPanelBox.h"
#include "merge/economy/DiscountPanelTile.h"
#include "merge/hud/Checkbox.h"
#include "merge/popups/ToughOpponentPopUp.h"

namespace content {
namespace {

using namespace widgets;
using merge::BeterCarRequiredPopUp;
using merge::ToughOpponentPopUp;

Ref<merge::Checkbox> AddDontShowAgain(SceneObject& parent, float y) {
    // The row is a clear picture rather than a plain group, so that it catches hits over its whole
    // 520 by 96 area: a tap on the text counts as much as one on the box.
    SceneObject& row = Picture(parent, "DontShowAgain", {.y = y, .width = 520, .height = 96}, "",
                               {.color = kClear, .catchesHits = true})
                           ->Object();
    SceneObject& box =
        Panel(row, "Box", {.x = 44, .size = 76, .anchor = anchor::Left}, {.color = palette::Navy, .radius = 20})
            ->Object();
    Label(row, "Text", {.x = 50, .width = 410},
          {.text = "Don't show again", .color = palette::Mist, .align = anchor::Left});

    MakeButton(row);
    const auto checkbox = row.Add<merge::Checkbox>();
    checkbox->parent = row;
    // These two hold colours, not pictures: white shows the tick and clear hides it. The tick is
    // created clear, so the row starts out looking unchecked.
    checkbox->checkedSprite = kWhite;
    checkbox->uncheckedSprite = kClear;
    checkbox->checkBoxImage = Picture(box, "Tick", {.x = 6, .y = 6, .size = 80}, "icons/tick", {.color = kClear});
    return checkbox;
}

void AddToughOpponentPopUp(SceneObject& parent) {
    const PopUpParts frame =
        PopUp(parent, "ToughOpponent_PopUp",
              {.title = "TOUGH RIVAL!", .height = 1180, .footerHeight = 220, .headerColor = palette::Red});
    const auto popUp = frame.root.Add<ToughOpponentPopUp>();
    popUp->buttonConfig = Configs::Load<core::RaceButtonSO>("RaceButtons");
    frame.close->onClick.Add(popUp, &ToughOpponentPopUp::Close);

    SceneObject& stage = Group(frame.body, "Stage", {.y = 210, .size = 400});
    // `stage` is what the animation list below receives, while the art hangs from the object that
    // `UndoScale` returns for `kPictureScale`. New art belongs under `rival`, so that it gets the
    // same treatment as the car.
    SceneObject& rival = UndoScale(stage, ToughOpponentPopUp::kPictureScale);
    SunRays(rival, "Rays", {.size = 580}, palette::Lighter(palette::Red, 0.3f));
    Picture(rival, "Car", {.y = 20, .size = 420}, "parts/body_14");
    Picture(rival, "Warning", {.x = 190, .y = 130, .size = 130}, "icons/warning");
    popUp->opponentLvl =
        Pill(rival, "RivalLevel", {.y = -160, .width = 260, .height = 92}, {.color = palette::Red}).label;

    SceneObject& details = Group(frame.body, "Details", {.y = -210, .height = 300});
    Label(details, "Text", {.y = 66, .width = -60, .height = 170},
          {.text = "The top rival has a better car.<br>Merge more parts first, or race and take your chances.",
           .wrap = true});
    popUp->checkbox = AddDontShowAgain(details, -84);

    const auto race = AddRaceButton(frame.footer, "Race", {.y = 16});
    // This button sits under `scene.popUps`, so the loop in `AddRacePopUps` also reaches it and
    // gives it a `discountPanel`.
    race->isInPanel = race->isInToughPanel = true;

    popUp->popUpAnimatedTransforms = {frame.card, stage, frame.header, details, frame.footer};
    popUp->animatedItemEase = PopEase();
}

// The badge and the old price are switched on while the card as a whole stays hidden, so
// activating `root` later is enough to show the full discount look.
OfferCard AddDiscountCard(SceneObject& offers, std::string name, const OfferCardOptions& options) {
    const OfferCard card = AddOfferCard(offers, std::move(name), {.width = 370}, options);
    card.discount.badge.SetActive(true);
    card.discount.oldPrice.SetActive(true);
    card.root.SetActive(false);
    return card;
}

void AddTileOffer(BeterCarRequiredPopUp& popUp, SceneObject& offers) {
    const OfferCard card =
        AddDiscountCard(offers, "TileOffer", {"TILE", "icons/new_tile", "Room for one<br>more part", palette::Orange});
    // The text is fixed here because `DiscountPanelTile` is given no level label. The box's
    // component does get one, since its level varies.
    card.level->SetText("+1 TILE");
    const auto offer = card.root.Add<merge::DiscountPanelTile>();
    offer->discountPanel = popUp;
    offer->newTilePrices = Configs::Load<core::IntListSO>("TilePrices");
    offer->discountPriceTxt = card.buy.label;
    offer->orginalPriceTxt = card.discount.oldPriceText;
    offer->moneyClaimButton = card.buy.button;
    card.buy.button->onClick.Add(offer, &merge::DiscountPanelTile::BuyTile);
    card.advert.button->onClick.Add(offer, &merge::DiscountPanelTile::OnRewardedAdsButtonClicked);
    popUp.tilePanelParent = card.root;
}

// Both buttons are passed to the component and no click handler is added here, unlike in
// `AddTileOffer`, which binds its two handlers itself.
void AddBoxOffer(BeterCarRequiredPopUp& popUp, SceneObject& offers) {
    const OfferCard card =
        AddDiscountCard(offers, "BoxOffer", {"BOX", "icons/upgrade_box", "Boxes hold<br>better parts"});
    const auto offer = card.root.Add<merge::DiscountPanelBox>();
    offer->discountPanel = popUp;
    offer->priceList = Configs::Load<core::IntListSO>("BoxPrices");
    offer->upgradePriceTxt = card.buy.label;
    offer->orginalPriceTxt = card.discount.oldPriceText;
    offer->upgradeLevelTxt = card.level;
    offer->buyButton = card.buy.button;
    offer->rvButton = card.advert.button;
    popUp.boxPanelParent = card.root;
}

// Returns the frame's root, which race buttons later take as their `discountPanel`. With a footer
// height of 0, the footer holds nothing and is left out of the animated parts.
SceneObject& AddBetterCarPopUp(SceneObject& parent) {
    const PopUpParts frame =
        PopUp(parent, "BetterCar_PopUp", {.title = "RACE LOCKED", .height = 1180, .footerHeight = 0});
    const auto popUp = frame.root.Add<BeterCarRequiredPopUp>();
    popUp->buttonConfig = Configs::Load<core::RaceButtonSO>("RaceButtons");
    frame.close->onClick.Add(popUp, &BeterCarRequiredPopUp::Close);

    SceneObject& need = Group(frame.body, "Requirement", {.y = 420, .height = 220});
    Label(need, "Text", {.x = -140, .y = 44, .width = 480, .height = 90}, {.text = "Your car must reach", .size = 48});
    popUp->reachLevelTxt = Pill(need, "Level", {.x = 250, .y = 44, .width = 260, .height = 88},
                                {.icon = "icons/lock", .textColor = palette::Gold})
                               .label;
    Label(need, "Offer", {.y = -56, .height = 70}, {.text = "Get there sooner: 25% off!", .color = palette::Mint});

    SceneObject& offers = Group(frame.body, "Offers", {.y = -100, .height = kOfferCardHeight});
    // With both cards on show, the row takes 370 + 28 + 370 = 768 units. The tile is added first,
    // so it comes first in the layout.
    offers.Add<ui::HorizontalLayout>(28.f);
    AddTileOffer(*popUp, offers);
    AddBoxOffer(*popUp, offers);

    // The whole `offers` group is animated rather than its cards, which start hidden, so the list
    // needn't know which of them is on show.
    popUp->popUpAnimatedTransforms = {frame.card, frame.header, need, offers};
    popUp->animatedItemEase = PopEase();
    return frame.root;
}

}  // namespace

// `scene.popUps` must exist already. The search includes inactive objects, as buttons in hidden
// pop-ups would otherwise be missed, and a race button added under `scene.popUps` after this call
// gets no `discountPanel` from it.
void AddRacePopUps(MainScene& scene) {
    AddToughOpponentPopUp(*scene.popUps);
    scene.betterCarPopUp = AddBetterCarPopUp(*scene.popUps);
    // A pop-up's race button is locked too, for as long as its lock takes to open.
    for (const auto& button : scene.popUps->GetAllInChildren<merge::NewRaceButtonComponent>(Search::IncludeInactive))
        button->discountPanel = scene.betterCarPopUp;
}

}  // namespace content
