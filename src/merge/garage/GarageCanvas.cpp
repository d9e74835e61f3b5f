/*
 * Fills the garage screen with a cell for each item and switches between its three tabs. Opening
 * either creates the cells or refreshes those already there, then shows the colour tab. TabOf ties
 * a cosmetic type to its objects, and the other methods go through it.
 */
#include "merge/garage/GarageCanvas.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "merge/garage/GarageItem.h"
#include "merge/garage/GarageManager.h"

namespace merge {
namespace {

using core::GarageItemTypes;

constexpr GarageItemTypes kKinds[] = {GarageItemTypes::Color, GarageItemTypes::Sticker, GarageItemTypes::Underlight};
constexpr float kIdleTabScale = 0.8f;
constexpr float kTabSeconds = 0.25f;

}  // namespace

void GarageCanvas::OnOpen() {
    CanvasBase::OnOpen();
    const int cellCount = colorParent->ChildCount() + stickerParent->ChildCount() + underlightParent->ChildCount();
    // With 12 items, an opening that finds no cells makes 12, and one that finds 12 only refreshes
    // them. The refresh matters because races won since the last visit can unlock items.
    if (cellCount == Count(items->ItemSos)) {
        for (const GarageItemTypes kind : kKinds) CheckItems(kind);
    } else {
        for (const auto& item : items->ItemSos) itemTemplate.Instantiate(TabOf(item->itemType).cells)->Setup(item);
    }

    colorButton->onClick.AddOnce(this, &GarageCanvas::OpenColorTab);
    stickerButton->onClick.AddOnce(this, &GarageCanvas::OpenStickerTab);
    underlightButton->onClick.AddOnce(this, &GarageCanvas::OpenUnderlightTab);
    OpenColorTab();
}

void GarageCanvas::OnClose() {
    CanvasBase::OnClose();
    // The car takes its preview off only after this screen has closed, when it can no longer reach the badge.
    ShowPreview(false);
}

void GarageCanvas::CheckItems(GarageItemTypes kind) const {
    // Each child of a cell holder must have a GarageItem.
    for (const Ref<SceneObject>& cell : TabOf(kind).cells->Children())
        cell->Get<GarageItem>()->CheckPurchasedAndSelected();
}

// The screen isn't closed here directly: CloseGarage closes it by its id as the garage starts to
// leave.
void GarageCanvas::CloseGarageCanvas() {
    GarageManager::Instance().CloseGarage();
}

GarageCanvas::Tab GarageCanvas::TabOf(GarageItemTypes kind) const {
    switch (kind) {
        case GarageItemTypes::Color: return {colorParent, colorPanel, colorButton};
        case GarageItemTypes::Sticker: return {stickerParent, stickerPanel, stickerButton};
        case GarageItemTypes::Underlight: break;
    }
    // Underlight leaves the switch and ends here, so every path returns a tab.
    return {underlightParent, underlightPanel, underlightButton};
}

void GarageCanvas::OpenTab(GarageItemTypes chosen) {
    // Goes over all the tabs and not just the chosen one, so the tab that was open shrinks, loses
    // its highlight and hides its panel.
    for (const GarageItemTypes kind : kKinds) {
        const Tab tab = TabOf(kind);
        const bool isChosen = kind == chosen;
        tween::Scale(tab.button, isChosen ? 1 : kIdleTabScale, kTabSeconds);
        tab.button->Object().Get<ui::Image>()->SetColor(isChosen ? tabHiglightColor : tabDefaultColor);
        tab.panel->SetActive(isChosen);
    }
}

}  // namespace merge
