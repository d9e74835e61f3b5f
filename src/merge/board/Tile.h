#pragma once

#include "core/records/TilesData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "merge/Prelude.h"

namespace merge {

class Item;

/// One cell of the merge board. Unlocked and empty it takes a dropped item; locked it offers itself for sale.
class Tile : public ui::Element, public ui::DropHandler, public ui::ClickHandler {
public:
    bool IsUnlocked = false;
    Ref<Item> ItemObject;

    Color _unlockedColor = kWhite;
    /// The faces of an unlocked and of a locked tile.
    SpritePtr defaultImg, rvImg;
    Ref<ui::Image> _tileImage;
    Ref<ui::Image> _tileExclamationImage;
    /// The stripe that sweeps over a locked tile.
    Ref<SceneObject> _shineEffectHolder;
    /// What else only a locked tile shows.
    Ref<SceneObject> _offer;

    /// Its place among its siblings.
    int TileIndex() const { return Object().SiblingIndex(); }
    bool IsEmpty() const { return !ItemObject; }

    void AddItemObjectToTile(Ref<Item> item) { ItemObject = item; }
    void RemoveItemFromTile() { ItemObject = nullptr; }
    /// Sizes the item on the tile to the tile.
    void SetItemImageWidthAndHeight();

    void OnDrop(const ui::PointerEvent& event) override;
    void OnPointerClick(const ui::PointerEvent& event) override;

    void ObserverLoadTilesData(const core::TilesData& tilesData);
    /// The lock at once, and the look a moment later, when the grid has settled.
    void UpdateTile();
    void DoShineEffect();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowLockState();

    core::TilesData _tilesData;
};

}  // namespace merge
