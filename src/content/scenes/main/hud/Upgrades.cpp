/*
 * Builds the upgrade panel, with its three offer cards, and the button on the deck that opens it.
 * One template does the wiring that the cards share, and the box card then gets extra pictures, a
 * discount and a tutorial hint. The panel is built first, because the opener and `MergeGame` are
 * then pointed at it and at its parts. `MergeGame` must already exist in the scene, as must the
 * deck and the panel layer.
 */
#include "content/scenes/main/hud/HudPieces.h"

#include "content/scenes/main/MainLayout.h"
#include "content/scenes/main/hud/Hint.h"
#include "content/scenes/main/hud/OfferCard.h"
#include "content/scenes/main/popups/PopUpKit.h"
#include "content/templates/BoardLooks.h"
#include "content/templates/ScreenParticles.h"
#include "content/widgets/PriceTint.h"
#include "content/widgets/SkipIts.h"
#include "content/widgets/Widgets.h"
#include "engine/config/Configs.h"
#include "engine/ui/Canvas.h"
#include "merge/board/MergeGame.h"
#include "merge/economy/BoxUpgradeButton.h"
#include "merge/economy/ClickUpgradeButton.h"
#include "merge/economy/IncomeUpgradeButton.h"
#include "merge/economy/UpgradePanel.h"
#include "merge/economy/UpgradePanelOpenButton.h"

namespace content {
namespace {

using namespace widgets;
namespace layout = main_layout;

// Multiplied by a column of -1, 0 or 1, this puts the cards at -347, 0 and 347.
constexpr float kCardPitch = 347;

struct UpgradeSpec {
    std::string name;
    /// -1, 0 or 1.
    float column;
    std::string prices;
    // Goes to both the upgrade and its skip-it offer, so that the two name the same place.
    std::string advertLocation;
    OfferCardOptions look;
};

// Makes a card and connects it to a new `Upgrade` component on the card's root. `Upgrade` can be
// any class with the fields set here and a `CheckIsBuyable` method. The card is returned along
// with the component, so that a caller can connect the parts that only its own upgrade has; the
// other callers drop the result.
template <class Upgrade>
std::pair<Ref<Upgrade>, OfferCard> AddUpgrade(merge::UpgradePanel& panel, SceneObject& cards, const UpgradeSpec& spec) {
    const OfferCard card = AddOfferCard(cards, spec.name, {.x = spec.column * kCardPitch}, spec.look);
    const Ref<Upgrade> upgrade = card.root.Add<Upgrade>();
    upgrade->_upgradePanel = panel;
    upgrade->priceList = Configs::Load<core::IntListSO>(spec.prices);
    upgrade->rewardedVideoLocation = spec.advertLocation;
    upgrade->upgradePriceTxt = card.buy.label;
    upgrade->upgradeLevelTxt = card.level;
    upgrade->upgradedLevelTXT_Color = palette::Mint;
    upgrade->upgradeLevelTXT_NormalColor = palette::White;
    upgrade->buyButton = card.buy.button;
    upgrade->rvButton = card.advert.button;
    // The handle is captured by value, because the check is kept and called after this function
    // has returned.
    GreyWhileTooDear(card.buy, [upgrade] { return upgrade->CheckIsBuyable(); });

    // The skip-it button covers the advert button instead of hiding it, since the upgrade shows and hides both.
    const SkipItOfferParts skipIt =
        SkipItOffer(card.root, card.advertBox, spec.advertLocation, card.advert.root, {.textSize = 46});
    skipIt.offer->_rewardedVideoButtonToDisable = nullptr;
    upgrade->skipItButton = skipIt.root;

    ParticleSettings stars = screen_particles::Stars(palette::Gold, 22);
    // The stars neither start by themselves nor stay active, so building the panel shows none of
    // them. They hang under the picture and move with it.
    stars.playOnEnable = false;
    upgrade->_prtclUpgrade = card.picture->Object().AddChild("Stars");
    // The type of `_prtclUpgrade` depends on the template parameter, so `template` is needed for
    // the compiler to read `Add<` as a call with a type argument.
    upgrade->_prtclUpgrade->template Add<ParticleSystem>(stars);
    upgrade->_prtclUpgrade->SetActive(false);

    // Cards are listed in the order in which they are built: box, tap, income. Code that goes by
    // index depends on the order of the calls in `AddPanel`.
    panel.upgradeButtons.emplace_back(upgrade);
    return {upgrade, card};
}

void AddBoxUpgrade(merge::UpgradePanel& panel, SceneObject& cards) {
    const auto [upgrade, card] = AddUpgrade<merge::BoxUpgradeButton>(
        panel, cards,
        {"BoxUpgrade", -1, "BoxPrices", "RV_PartUpgrade", {"BOX", "", "Boxes hold<br>better parts", palette::Blue}});
    upgrade->_boxSprite = card.picture;
    upgrade->_boxSprites = board_looks::BoxPictures();
    upgrade->_spriteLevelZero = Sprite::Load("icons/upgrade_box");
    upgrade->discountImage = card.discount.badge;
    upgrade->discountObject = card.discount.oldPrice;
    upgrade->orginalPriceTxt = card.discount.oldPriceText;
    // The hint is kept on the panel, from where `AddUpgrades` also passes it to `MergeGame`. It
    // must be set before the spotlight is added to it.
    panel.UpgradePanelTutorial = AddHint(card.root, "BoxUpgradeHint", {.x = 50, .y = -216}, 12);
    AddSpotlight(*panel.UpgradePanelTutorial, kOfferCardRadius);
}

/// A label on a red strip. The strip is its child, so that the two come and go together, and is sorted under it.
Ref<ui::Label> AddErrorStrip(SceneObject& sheet) {
    const auto label =
        Label(sheet, "BoxError", {.y = -64, .width = 720, .height = 96, .anchor = anchor::Top}, {.size = 48});
    SceneObject& strip =
        Panel(label->Object(), "Strip", {.width = 780}, {.color = palette::Red, .catchesHits = false})->Object();
    // A child is normally drawn over its parent, which would hide the words behind the strip. A
    // canvas of its own for each turns that round: the strip sorts at +1 and the label at +2.
    strip.Add<ui::Canvas>(layout::order::Panels + 1);
    label->Object().Add<ui::Canvas>(layout::order::Panels + 2);
    label->Object().SetActive(false);
    return label;
}

Ref<merge::UpgradePanel> AddPanel(MainScene& scene) {
    // Its lower corners lie below the screen.
    const float height = layout::kDeckTop + layout::kDeckRadius;
    // The centre is chosen so that the upper edge lies exactly at `kDeckTop` and the lower one a
    // full radius below the screen. With a top of 700 and a radius of 60, say, the height is 760
    // and the centre 320, so the sheet spans -60 to 700. The extra 12 of width is split between
    // the two sides.
    const Box box{
        .y = layout::kDeckTop - height / 2, .width = kScreenWidth + 12, .height = height, .anchor = anchor::Bottom};
    SceneObject& sheet =
        Panel(*scene.panels, "UpgradePanel", box, {.color = palette::Navy, .radius = layout::kDeckRadius})->Object();
    sheet.SetActive(false);

    const auto panel = sheet.Add<merge::UpgradePanel>();
    panel->MergeGame = scene.mergeGame;
    Label(sheet, "Title", {.y = -70, .width = 600, .height = 100, .anchor = anchor::Top},
          {.text = "UPGRADES", .size = font::Title, .color = palette::Gold});
    panel->BackButton = CloseButton(sheet, {.x = -86, .y = -72, .size = 104, .anchor = anchor::TopRight}).button;
    panel->BoxError_TXT = AddErrorStrip(sheet);

    // Subtracting half the height puts the upper edge of the cards 146 below that of the sheet,
    // whatever the height of a card.
    SceneObject& cards =
        Group(sheet, "Cards", {.y = -146 - kOfferCardHeight / 2, .height = kOfferCardHeight, .anchor = anchor::Top});
    // The pop is on the group, so the three cards grow as one.
    PopInWhenShown(cards);
    AddBoxUpgrade(*panel, cards);
    AddUpgrade<merge::ClickUpgradeButton>(
        *panel, cards,
        {"ClickUpgrade",
         0,
         "TapPrices",
         "RV_ClickUpgrade",
         {"TAP", "icons/upgrade_tap", "Taps bring<br>boxes sooner", palette::Orange}});
    AddUpgrade<merge::IncomeUpgradeButton>(
        *panel, cards,
        {"IncomeUpgrade",
         1,
         "IncomePrices",
         "RV_IncomeUpgrade",
         {"INCOME", "icons/upgrade_income", "Parts earn<br>more coins", Color::Hex(0x19b9b0)}});
    return panel;
}

}  // namespace

// Adds the panel and its opener, then gives `MergeGame` its handles to both. The hints and the
// error label are shared objects, not copies: `MergeGame` holds the same ones as the opener and
// the panel, so a change made through one handle shows through the other.
void AddUpgrades(MainScene& scene) {
    const auto panel = AddPanel(scene);

    const ButtonParts key = Button(*scene.deck, "UpgradeOpenButton", layout::kUpgradeButton,
                                   {.text = "UPGRADE", .icon = "icons/arrow_up", .textSize = 40, .stacked = true});
    const auto opener = key.root.Add<merge::UpgradePanelOpenButton>();
    opener->_mergeGame = scene.mergeGame;
    opener->UpgradePanel = panel;
    opener->exclamationMark =
        Picture(key.root, "Affordable", {.x = -18, .y = -14, .size = 64, .anchor = anchor::TopRight}, "icons/alert");
    // The mark starts hidden, so the button carries no alert until something activates it.
    opener->exclamationMark->Object().SetActive(false);
    opener->_upgradeTutorial = AddHint(key.root, "UpgradeHint", {.x = -50, .y = 40}, 215);

    merge::MergeGame& game = *scene.mergeGame;
    game.UpgradeButton = key.root;
    game.UpgradePanel = panel;
    game.upgradeTuttorial = opener->_upgradeTutorial;
    game.upgradePanelTuttorial = panel->UpgradePanelTutorial;
    game.boxErrorTxt = panel->BoxError_TXT;
}

}  // namespace content
