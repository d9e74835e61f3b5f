#pragma once

#include "core/records/ItemType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "tutorial/board/Prelude.h"

namespace TutorialGarage {

class MergeGame;
class Tile;

/// A closed box or a car part on the tutorial's board. A tap opens it, a drag moves it, and a drop on its twin merges
/// the two and puts the part on the car.
class Item : public ui::Element,
             public ui::DragHandler,
             public ui::ClickHandler,
             public ui::DropHandler,
             public ui::PressHandler {
public:
    /// There is one at most, whatever the number of fingers.
    static inline Ref<Item> currentlyDraggingItem;

    static inline StaticEvent<> OnBoxOpen;
    static inline StaticEvent<> OnSuccessMerge;
    static inline StaticEvent<> OnWrongMerge;

    int ItemLevel = 0;
    core::ItemType ItemType = core::ItemType::None;
    /// What it shows once it is opened.
    SpritePtr ItemSprite;
    Ref<Tile> MyTile;
    /// What the item goes back under when its drag ends.
    Ref<SceneObject> ParentAfterDrag;
    bool IsOpened = false;

    /// What it shows after a merge.
    SpritePtr mergedBody, mergedEngine, mergedTire;
    Ref<ui::Label> _itemLevel_TXT;
    /// Holds the level label, and is hidden until the box is opened.
    Ref<SceneObject> _itemLevelBadge;
    /// The only graphic that takes touches.
    Ref<ui::Image> _itemImage;
    Ref<ui::Image> _itemFailMerge_IMG;
    Ref<ui::Image> _itemMergeableHighlight_IMG;
    Ref<ui::Image> _itemUnMergeable_IMG;
    Template<> _mergeParticle;
    /// An item that makes room strays at most a tile's size over this, and shrinks to `itemScale` at the least.
    float tileClampDivision = 20;
    float itemScale = 0.9f;

    /// The item that this drop lets go of; empty unless that is `currentlyDraggingItem`.
    static Ref<Item> DroppedBy(const ui::PointerEvent& event);

    /// Makes it a closed box of level 0 on that tile.
    void Init(core::ItemType type, SpritePtr openedSprite, Tile& tile);
    /// Takes that tile, and frees the old one.
    void SetMyTile(Tile& tile);

    void OnPointerClick(const ui::PointerEvent& event) override;
    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;
    void OnBeginDrag(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;
    void OnDrop(const ui::PointerEvent& event) override;

    /// Both are opened, and of one kind and level.
    bool CanMergeWith(const Item& other) const;
    void ShowHighlights(bool mergeable, bool unmergeable);

    void SetItemSpriteTransparent(float alpha);
    void ResetScaleAndPosition();
    /// Shrinks and leans away from an item that is held at `position`.
    void SetPickedItemPositionAndScale(Vec3 position);

protected:
    /// Takes it off the board.
    void Remove();

    Ref<MergeGame> _mergeGame;

private:
    void OnCreate() override;

    bool IsDragged() const { return currentlyDraggingItem.Get() == this; }
    void Merge(Item& dragged);
    void UpgradeCar();
    void Refuse();
};

}  // namespace TutorialGarage
