#pragma once

#include <vector>

#include "core/records/ItemType.h"
#include "engine/render/Sprite.h"
#include "tutorial/board/Prelude.h"

namespace TutorialGarage {

class Item;
class TapComponent;
class Tile;

/// Where the item with that creation number (from 1) is in a spawn list. Entry 0 is never used and entry 1 is the fill
/// box's; past its end the list repeats from entry 2.
int SpawnListIndex(int creationNumber, int listLength);

/// The tutorial's board: it deals the scripted boxes, and ends the tutorial once enough parts are upgraded.
class MergeGame : public Component {
public:
    /// How many items above level 0 end the tutorial.
    static constexpr int kUpgradesToFinish = 3;

    Ref<SceneObject> mergePanel;
    Ref<TapComponent> fillButton;
    std::vector<Ref<Tile>> tiles;
    /// Oldest first.
    std::vector<Ref<Item>> items;
    /// The fill box, then the plain box.
    std::vector<Template<Item>> packages;
    /// The spawn lists: what each box holds. See `SpawnListIndex`.
    std::vector<SpritePtr> ItemSprite;
    std::vector<core::ItemType> ItemType;

    /// Puts the script's next box on the first empty tile, if there is one.
    void CreateItem();
    /// Empty when the board is full.
    Ref<Tile> GetEmptyTile() const;

    /// The items above level 0, oldest first.
    std::vector<Ref<Item>> UpgradedItems() const;
    void CheckTutorialFinished();
    /// Acts only the first time.
    void TutorialFinished();

    /// Marks every other opened item by whether `pressed` can merge with it.
    void ShowHighlightsFor(const Item& pressed);
    void ClearHighlights();
    void Punch();

    /// Asks the others to make room around `pickedItem`.
    void SendPositionPickedItem(const Item& pickedItem);
    void ResetItemsScaleAndPosition();

private:
    void OnStart() override;
    void OnDestroy() override;

    int _itemCounter = 0;
    bool _isGarageTutorialFinished = false;
};

}  // namespace TutorialGarage
