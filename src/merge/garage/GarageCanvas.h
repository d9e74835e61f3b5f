#pragma once

#include "core/assets/GarageItemListSO.h"
#include "core/screens/CanvasBase.h"
#include "engine/ui/Button.h"
#include "merge/Prelude.h"

namespace merge {

class GarageItem;

/// The garage's screen: a cell for each cosmetic, in three tabs.
class GarageCanvas : public core::CanvasBase {
public:
    std::shared_ptr<core::GarageItemListSO> items;
    Template<GarageItem> itemTemplate;

    /// For each tab: what holds its cells, what is shown when it is chosen, and its button.
    Ref<SceneObject> colorParent, stickerParent, underlightParent;
    Ref<SceneObject> colorPanel, stickerPanel, underlightPanel;
    Ref<ui::Button> colorButton, stickerButton, underlightButton;
    Color tabHiglightColor;
    Color tabDefaultColor;

    /// Shown while the car wears a look that isn't owned.
    Ref<SceneObject> preview;

    void OnOpen() override;
    void OnClose() override;

    /// Each refreshes the cells of one tab.
    void CheckItems(core::GarageItemTypes kind) const;
    void CheckColorItems() const { CheckItems(core::GarageItemTypes::Color); }
    void CheckStickerItems() const { CheckItems(core::GarageItemTypes::Sticker); }
    void CheckUnderlightItems() const { CheckItems(core::GarageItemTypes::Underlight); }

    void OpenColorTab() { OpenTab(core::GarageItemTypes::Color); }
    void OpenStickerTab() { OpenTab(core::GarageItemTypes::Sticker); }
    void OpenUnderlightTab() { OpenTab(core::GarageItemTypes::Underlight); }

    void ShowPreview(bool shown) { preview->SetActive(shown); }
    /// Leaves the garage.
    void CloseGarageCanvas();

private:
    struct Tab {
        Ref<SceneObject> cells;
        Ref<SceneObject> panel;
        Ref<ui::Button> button;
    };

    Tab TabOf(core::GarageItemTypes kind) const;
    void OpenTab(core::GarageItemTypes chosen);
};

}  // namespace merge
