/*
 * Builds a pop-up with three upgrade rows, each run by its own UpgradeButton with its own type and
 * price list. The rows come from the kOffers table through AddOffer, so a further upgrade starts
 * with a line there. The error text and the hand hint are shared by the card and handed to the
 * merge game, where the buttons reach them. The opener decides on each call whether the hand is
 * still needed.
 */
#include "content/scenes/legacy/leftovers/LeftoverPieces.h"
#include "content/scenes/main/popups/PopUpKit.h"
#include "content/widgets/Widgets.h"
#include "core/DataManager.h"
#include "engine/config/Configs.h"
#include "legacy/board/UpgradeButton.h"
#include "merge/board/MergeGame.h"

namespace content::leftovers {
namespace {

using namespace widgets;
using legacy::UpgradeType;

// One row of the card. `name` is the object's name and `title` the visible text; `prices` names
// the config with the price list, and `y` is the row's centre.
struct Offer {
    UpgradeType type;
    const char* name;
    const char* title;
    const char* icon;
    const char* prices;
    float y;
};

// Rows are 184 high and 200 apart, which leaves a gap of 16 between them.
constexpr Offer kOffers[] = {
    {UpgradeType::Box, "BoxUpgrade", "BOX", "icons/upgrade_box", "BoxPrices", 200},
    {UpgradeType::Income, "IncomeUpgrade", "INCOME", "icons/upgrade_income", "IncomePrices", 0},
    {UpgradeType::Click, "ClickUpgrade", "TAP", "icons/upgrade_tap", "TapPrices", -200},
};

// Shared by the Buy key and the hand hint, so the hand follows if the key is moved.
constexpr float kBuyX = 130;

void AddOffer(SceneObject& parent, const Offer& offer) {
    SceneObject& row =
        Panel(parent, offer.name, {.y = offer.y, .height = 184}, {.color = kInset, .edge = Edge::None})->Object();
    const auto button = row.Add<legacy::UpgradeButton>();
    button->type = offer.type;
    button->priceList = Configs::Load<core::IntListSO>(offer.prices);

    Picture(row, "Icon", {.x = -356, .size = 140}, offer.icon);
    Label(row, "Title", {.x = -160, .y = 34, .width = 220, .height = 60}, {.text = offer.title, .align = anchor::Left});
    Label(row, "Caption", {.x = -205, .y = -30, .width = 130, .height = 50},
          {.text = "LEVEL", .size = 36, .color = palette::Gold, .align = anchor::Left});
    // Left blank here, like the price on the Buy key; UpgradeButton holds both labels and writes
    // them.
    button->upgradeLevelTxt = Label(row, "Level", {.x = -104, .y = -30, .width = 70, .height = 50},
                                    {.size = 36, .color = palette::Gold, .align = anchor::Left});

    const ButtonParts buy = PriceButton(row, "Buy", {.x = kBuyX, .width = 320, .height = 120});
    button->buyButton = buy.button;
    button->upgradePriceTxt = buy.label;
    button->rvButton =
        IconButton(row, "Advert", {.x = 364, .size = 120}, {.icon = "icons/advert", .color = palette::Violet}).button;
}

}  // namespace

Opener AddUpgradeCard(MainScene& scene) {
    const PopUpParts card =
        PopUp(*scene.popUps, "OldUpgrades", {.title = "UPGRADES", .width = 960, .height = 840, .footerHeight = 110});
    card.close->onClick.Add(card.root, [root = Ref<SceneObject>(card.root)] { root->SetActive(false); });
    for (const Offer& offer : kOffers) AddOffer(card.body, offer);

    // The older button reaches these two through the merge screen.
    const auto error = Label(card.footer, "BoxError", {}, {.size = 46, .color = palette::Orange});
    // Hidden until there is an error to show.
    error->Object().SetActive(false);
    // Points at the Buy key of the first offer: x is 130 + 90 = 220, inside the key's span of -30
    // to 290, and y is 200 - 20 = 180. Reordering kOffers moves the hand to whichever offer comes
    // first.
    const Ref<SceneObject> hint = Hand(card.body, "Hint", {.x = kBuyX + 90, .y = kOffers[0].y - 20});
    scene.mergeGame->boxErrorTxt = error;
    scene.mergeGame->upgradePanelTuttorial = hint;

    return [root = Ref<SceneObject>(card.root), hint] {
        // Read on each opening rather than once at build time, so the hand stays away from the
        // first opening after the upgrade tutorial is finished.
        hint->SetActive(!core::CurrentTutorial().isUpgradeTutFinish);
        root->SetActive(true);
    };
}

}  // namespace content::leftovers
