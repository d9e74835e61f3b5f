#pragma once

#include "core/assets/PartListSO.h"
#include "core/assets/SpriteListSO.h"
#include "core/records/ItemData.h"
#include "engine/ui/FloatingNumber.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "merge/Prelude.h"

namespace merge {

class MergeGame;
class Tile;

/// What analytics call a kind of part, such as "engine_car".
std::string PartAnalyticsName(core::ItemType type);

/// A closed box or a car part on the merge board. A tap opens it, a drag moves it, and a drop on its twin merges the
/// two. Every change goes straight into the saved board.
class Item : public ui::Element,
             public ui::DragHandler,
             public ui::ClickHandler,
             public ui::DropHandler,
             public ui::PressHandler {
public:
    static constexpr int MAX_ITEM_LEVEL = core::ItemData::kMaxLevel;
    static constexpr const char* kTag = "Item";

    /// There is one at most, whatever the number of fingers.
    static inline Ref<Item> currentlyDraggingItem;

    static inline StaticEvent<> OnBoxOpen;
    static inline StaticEvent<> OnSuccessMerge;
    /// At every refusal, the bin's too.
    static inline StaticEvent<> OnWrongMerge;

    bool IsOpened = false;
    /// A closed box has the level and the kind of the part inside.
    int ItemLevel = 1;
    core::ItemType ItemType = core::ItemType::Body;
    Ref<Tile> MyTile;
    /// What the item goes back under when its drag ends.
    Ref<SceneObject> ParentAfterDrag;
    /// The last income number that it showed.
    Ref<ui::FloatingNumber> ItemMoneyDNP;

    Ref<ui::Label> _itemLevelTxt;
    /// Holds the level label, and is hidden until the box is opened.
    Ref<SceneObject> _itemLevelBadge;
    /// The only graphic that takes touches.
    Ref<ui::Image> _itemImage;
    /// Marks the best part of its kind.
    Ref<ui::Image> _itemHighlight_IMG;
    Ref<ui::Image> _itemUnMergeable_IMG;
    Ref<ui::Image> _itemMergeableHighlight_IMG;
    Template<> _mergeParticle;
    Template<ui::FloatingNumber> _dnpMoneyParticle;
    std::shared_ptr<core::PartListSO> _partListSO;
    /// By level, less one.
    std::shared_ptr<core::SpriteListSO> _boxListSO;
    /// An item that makes room strays at most a tile's size over this, and shrinks to `itemScale` at the least.
    float tileClampDivision = 20;
    float itemScale = 0.9f;

    /// The item that this drop lets go of; empty unless that is `currentlyDraggingItem`.
    static Ref<Item> DroppedBy(const ui::PointerEvent& event);

    /// Saves the record if its tile has none yet. It doesn't matter whether the board is shown.
    void Init(core::ItemDataPtr itemData, Tile& tile);

    void OnBeginDrag(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;
    void OnPointerClick(const ui::PointerEvent& event) override;
    void OnDrop(const ui::PointerEvent& event) override;
    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;

    int SavedTileIndex() const { return _itemData->ItemTileIndex; }
    bool IsTwinOf(const Item& other) const { return ItemLevel == other.ItemLevel && ItemType == other.ItemType; }
    /// Raises this item a level and destroys the other.
    void Merge(Item& draggedItem);
    void DOFailedMergeAnimation();
    /// Takes it off the board and out of the save.
    void DestroyYourSelf();
    /// Moves its record to that tile, and frees the old one.
    void UpdateTileIndex(Ref<Tile> tile);
    /// Pays one tick of its idle income.
    void ShowEarnedMoney();

    /// Does nothing to a closed box.
    void SetItemHighlight(bool isShown);
    void SetActiveUnMergeable(bool isShown);
    void SetActiveMergeableHighlight(bool isShown);

    void ChangeScale(float scale);
    void ResetPosition();
    /// Shrinks and leans away from an item that is held at `position`.
    void SetPickedItemPositionAndScale(Vec3 position);

    void SetMyTile(Ref<Tile> tile) { MyTile = tile; }
    void SetParentAfterDrag(Ref<SceneObject> parent) { ParentAfterDrag = parent; }
    void RemoveFromOldTile();
    void SetItemImageWidthAndHeight(float width, float height) { GetRect().SetSize({width, height}); }

private:
    bool IsDragged() const { return currentlyDraggingItem.Get() == this; }

    void ShowLevel();
    void SetItemSprite();
    void AnnounceNewBestPart();
    void Fade(float alpha);

    core::ItemDataPtr _itemData;
    Ref<MergeGame> _mergeGame;
};

}  // namespace merge
