/*
 * Builds the garage's screen: a panel along the bottom, three shelves in one and the same place, a
 * tab for each shelf, a preview pill and a close button. GarageCanvas receives the list of items
 * and BuildCell as the template for a cell. BuildCell makes the cell's pictures and name, then
 * AddOffers adds the ways to get the item. No shelf is hidden here, and choosing between them is
 * left to the canvas.
 */
#include "content/scenes/main/garage/GarageScreen.h"

#include "content/scenes/main/MainLayout.h"
#include "content/sprites/Shapes.h"
#include "content/widgets/PriceTint.h"
#include "content/widgets/SkipIts.h"
#include "content/widgets/Widgets.h"
#include "engine/config/Configs.h"
#include "engine/ui/GridLayout.h"
#include "merge/economy/Prices.h"
#include "merge/garage/GarageCanvas.h"
#include "merge/garage/GarageItem.h"

namespace content {
namespace {

using namespace widgets;

// The height of the panel's top edge above the bottom of the screen. The tabs are centred on it.
// The panel is twice as tall, 1620, and centred on the screen's bottom edge, so just its upper
// half shows.
constexpr float kPanelTop = 810;
constexpr Vec2 kCellSize{246, 312};
constexpr float kCellRadius = 30;

// The buy button, the advert button and the requirement text all fill the same slot, so they cover
// one another if more than one is active.
void AddOffers(merge::GarageItem& item, SceneObject& cell) {
    const Box slot{.y = 70, .width = 218, .height = 96, .anchor = anchor::Bottom};
    const ButtonParts buy = PriceButton(cell, "Buy", slot, {.textSize = 38});
    item.buyButton = buy.button;
    item.itemPrice = buy.label;
    // The price is read each time the test runs, so it may be set after the cell is built. The
    // lambda keeps a reference to `item`, which must live as long as the button.
    GreyWhileTooDear(buy, [&item] { return merge::CanAfford(item.price); });
    item.rvButton = AdvertButton(cell, "Advert", slot, {.textSize = 38}).button;
    // With no location it plays for this cell alone.
    item._skipItUsedParticle = SkipItSpent(cell, {.size = 130}, "");

    item.itemRequriedTxt =
        Label(cell, "Requirement", slot, {.size = font::Small, .color = palette::Steel, .wrap = true, .plain = true});
    item.tick = Picture(cell, "Tick", {.y = 72, .size = 84, .anchor = anchor::Bottom}, "icons/tick")->Object();
    item.tick->SetActive(false);
}

Ref<merge::GarageItem> BuildCell(SceneObject& cell) {
    ui::RectTransform::Of(cell).SetSize(kCellSize);
    const auto item = cell.Add<merge::GarageItem>();
    // The three backgrounds share one corner radius, so changing from one to another alters the
    // colour and not the outline.
    item->defaultBg = shapes::Key(kCellRadius, Color::Hex(0x43559a));
    item->selectedBg = shapes::Key(kCellRadius, Color::Hex(0x5f7ad8));
    item->lockedBg = shapes::Key(kCellRadius, Color::Hex(0x29335f));
    item->background = cell.Add<ui::Image>(item->defaultBg);
    MakeButton(cell, true);

    item->itemImage = Picture(cell, "Picture", {.y = 76, .width = 200, .height = 138}, "");
    // Pictures of other proportions are fitted into the 200 by 138 box and not stretched.
    item->itemImage->preserveAspect = true;
    item->itemName = Label(cell, "Name", {.y = -10, .width = -24, .height = 46}, {.size = 36});
    // Unlike the tick and the border, the lock is not hidden here, so a new cell shows it until
    // the item is set up.
    item->locked =
        Picture(cell, "Lock", {.x = -44, .y = -44, .size = 64, .anchor = anchor::TopRight}, "icons/lock")->Object();
    item->equipBorder =
        Picture(cell, "Border", {}, shapes::Frame(kCellRadius, 9), {.color = palette::Gold, .stretch = true})->Object();
    item->equipBorder->SetActive(false);
    AddOffers(*item, cell);
    return item;
}

// The shelf is as tall as two rows and the gap between them: 2 * 312 + 14 = 638. Centred at 410,
// it reaches from 91 to 729, which keeps it under the panel's top edge at 810. Four columns take 4
// * 246 + 3 * 14 = 1026 across.
SceneObject& AddShelf(SceneObject& screen, std::string name) {
    SceneObject& shelf =
        Group(screen, std::move(name), {.y = 410, .height = 2 * kCellSize.y + 14, .anchor = anchor::Bottom});
    const auto grid = shelf.Add<ui::GridLayout>();
    grid->cellSize = kCellSize;
    grid->spacing = {14, 14};
    grid->columns = 4;
    return shelf;
}

Ref<ui::Button> AddTab(SceneObject& screen, std::string name, float x, std::string text) {
    return Tab(screen, std::move(name), {.x = x, .y = kPanelTop, .anchor = anchor::Bottom}, {.text = std::move(text)})
        .button;
}

}  // namespace

void AddGarageScreen(MainScene& scene) {
    const auto canvas =
        scene.AddScreen<merge::GarageCanvas>("GarageCanvas", core::CanvasID::Garage, main_layout::order::Panels);
    SceneObject& screen = canvas->Object();
    canvas->items = Configs::Load<core::GarageItemListSO>("GarageItems");
    // Cells are not made here; the canvas gets the builder to make them from.
    canvas->itemTemplate = {"GarageItem", BuildCell};

    // The panel runs off the screen at the sides and the bottom.
    Panel(screen, "Panel", {.width = kScreenWidth + 12, .height = 2 * kPanelTop, .anchor = anchor::Bottom},
          {.color = palette::Navy, .radius = 56});
    // One shelf fills both fields, so switching the panel off also hides the cells placed in the
    // parent. The three shelves overlap, so only one should be active at a time.
    canvas->colorPanel = canvas->colorParent = AddShelf(screen, "Colors");
    canvas->stickerPanel = canvas->stickerParent = AddShelf(screen, "Stickers");
    canvas->underlightPanel = canvas->underlightParent = AddShelf(screen, "Underlights");
    canvas->colorButton = AddTab(screen, "ColorTab", -340, "PAINT");
    canvas->stickerButton = AddTab(screen, "StickerTab", 0, "STICKERS");
    canvas->underlightButton = AddTab(screen, "UnderlightTab", 340, "NEON");
    canvas->tabHiglightColor = kTabChosen;
    canvas->tabDefaultColor = kTabIdle;

    // Its middle lies 118 above the panel's edge, which leaves it clear of the tabs.
    canvas->preview =
        Pill(screen, "Preview", {.y = kPanelTop + 118, .width = 250, .height = 66, .anchor = anchor::Bottom},
             {.text = "PREVIEW", .color = palette::Gold})
            .root;
    canvas->preview->SetActive(false);
    CloseButton(screen, {.x = 80, .y = -84, .anchor = anchor::TopLeft})
        .button->onClick.Add(canvas, &merge::GarageCanvas::CloseGarageCanvas);
}

}  // namespace content
