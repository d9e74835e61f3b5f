/*
 * Runs the merge board: it makes tiles and items from the saved data, adds new boxes and keeps the
 * marks on items up to date. Tiles come first, as the saved count asks for them, and the items
 * follow after a delay in OnStart. Until LoadItems has set _areItemsLoaded, no new box is made and
 * new tiles don't look for waiting items. The tiles and items lists are what the rest of the code
 * walks, and an item takes itself out of the second when it is destroyed.
 */
#include "merge/board/MergeGame.h"

#include "core/DataManager.h"
#include "core/components/FlexGridLayout.h"
#include "core/screens/CanvasManager.h"
#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "merge/board/Item.h"
#include "merge/board/ItemMotions.h"
#include "merge/board/Tile.h"
#include "merge/road/EngineControl.h"
#include "services/analytics/ZenitManager.h"
#include "services/remote/ABTestManager.h"

namespace merge {
namespace {

constexpr float kCruisingRpm = 2500;

}  // namespace

Ref<MergeGame> MergeGame::Find() {
    return core::CanvasManager::Instance().GetCanvas<MergeGame>();
}

void MergeGame::OnEnable() {
    core::DataManager& data = core::DataManager::Instance();
    data.ObservableUIData.SubscribeOnce(this, &MergeGame::ObserveUIData);
    data.ObservableTilesData.SubscribeOnce(this, &MergeGame::ObserverLoadTilesData);
    data.ObservableMoney.SubscribeOnce(this, &MergeGame::ObserveMoney);
    data.ObservableItemsData.SubscribeOnce(this, &MergeGame::ObserveItems);
}

void MergeGame::OnDisable() {
    const auto data = core::DataManager::ExistingInstance();
    // The manager may be gone by now, and then there is nothing to unsubscribe from.
    if (!data) return;
    data->ObservableUIData.Unsubsribe(this, &MergeGame::ObserveUIData);
    data->ObservableTilesData.Unsubsribe(this, &MergeGame::ObserverLoadTilesData);
    data->ObservableMoney.Unsubsribe(this, &MergeGame::ObserveMoney);
    data->ObservableItemsData.Unsubsribe(this, &MergeGame::ObserveItems);
}

void MergeGame::OnStart() {
    // Takes in the data as it stands now, without waiting for a change. The tiles made here are
    // the ones that LoadItems needs later.
    ObserveUIData(*core::CurrentUIData());
    ObserverLoadTilesData(*core::CurrentTiles());
    ObserveMoney(*core::CurrentMoney());

    services::ZenitManager& analytics = services::ZenitManager::Instance();
    analytics.MissionStarted(core::CurrentLevel().Race);
    core::SoundManager::Instance->PlayBG("MergeBG");
    if (!core::CurrentTutorial().isUpgradeTutFinish) {
        upgradeTuttorial->SetActive(true);
        analytics.TutorialStep("UpgradeTuttorial", 1, "OpenUpgradePanel", "started");
    }

    // The order matters: the items have to exist before they can be marked, put in place and
    // sized.
    tween::After(this, WaitTileOpen, [this] {
        LoadItems(*core::CurrentItems());
        HighlightHighestLevelItems();
        ResetItems();
        ResetHeightAndWithItemImage();
    });
    LoadRemoteComboConfigs();
}

void MergeGame::OnUpdate() {
    ExpireCombo();
    if (Input::WasKeyPressed(Key::T))
        core::CurrentTiles()->AddTile(services::ABTestManager::Instance().max_tile_amount);
}

void MergeGame::ObserveUIData(const core::UIData& uiData) {
    boxLevel = uiData.boxLevel;
    incomeMultipler = uiData.incomeMultipler;
}

void MergeGame::ObserveMoney(const core::Money& money) {
    coin = money.Coin;
}

void MergeGame::ObserveItems(const core::ItemsData&) {
    // Marks are worked out afresh at each change of the saved items, since a merge, a move or a
    // removal can change which part is best.
    HighlightHighestLevelItems();
}

void MergeGame::OnOpen() {
    isOpen = true;
    EngineControl::Instance().rpm = kCruisingRpm;
    services::ZenitManager::Instance().SetCurrentLocation("Merge");
}

void MergeGame::OpenMergeGame() {
    SetBoardShown(true);
}

void MergeGame::CloseMergeGame() {
    // Ends a drag that is still on, so that the item is back under its tile before the panel is
    // hidden.
    ResetItems();
    SetBoardShown(false);
}

void MergeGame::SetBoardShown(bool isShown) {
    for (const Ref<SceneObject>& part : {UpgradeButton, CarAttributes, mergePanel}) part->SetActive(isShown);
}

void MergeGame::CreateTile() {
    const Ref<Tile> tile = tiles.emplace_back(_prfTile.Instantiate(flexLayout->Object()));
    tile->Object().SetName(fmt::format("Tile{}", tile->TileIndex()));
    flexLayout->Rebuild();

    // A saved item that had no tile has been waiting for this one.
    if (!_areItemsLoaded) return;
    // Before loading, the return above leaves this to LoadItems, which would otherwise create the
    // same item a second time.
    if (auto waiting = core::CurrentItems()->GetItemsByTileIndex(tile->TileIndex())) CreateItem(waiting, *tile);
}

// Only adds tiles. With 4 on the board and 6 saved as active, two are made; a lower saved count
// removes none.
void MergeGame::ObserverLoadTilesData(const core::TilesData& tilesData) {
    while (Count(tiles) < tilesData.activeTile) CreateTile();
}

// Gives the first free tile in list order, so boxes fill the board from the front. Null means that
// every unlocked tile is taken, which callers use as the sign of a full board.
Ref<Tile> MergeGame::GetEmptyTile() const {
    const auto found = std::ranges::find_if(tiles, [](Ref<Tile> tile) { return tile->IsEmpty() && tile->IsUnlocked; });
    return found == tiles.end() ? nullptr : *found;
}

void MergeGame::LoadItems(const core::ItemsData& itemsData) {
    for (const core::ItemDataPtr& itemData : itemsData.itemsData) {
        const int index = itemData->ItemTileIndex;
        // With 6 tiles, an item saved at index 7 is logged and left out, but its record stays.
        // CreateTile makes the item once that tile exists.
        if (index < Count(tiles)) {
            CreateItem(itemData, *At(tiles, index));
        } else {
            Log::Error("Tile with index {0} not found.", index);
        }
    }
    // Set even if some items were left out, so that CreateTile can pick them up later.
    _areItemsLoaded = true;
}

void MergeGame::CreateItem(core::ItemDataPtr itemData, Tile& tile) {
    const Ref<Item> item = At(packages, 0).Instantiate(tile.Object());
    // Init gives the item its record and tile before the tile takes it in and sizes it.
    item->Init(std::move(itemData), tile);
    tile.AddItemObjectToTile(item);
    tile.SetItemImageWidthAndHeight();
    items.push_back(item);
}

void MergeGame::CreateNewItem() {
    OnBoxSpawn.Raise();
    const Ref<Tile> tile = GetEmptyTile();
    if (!tile || !_areItemsLoaded) return;
    const core::ItemType type = At(core::kPartTypes, Random::Range(0, Count(core::kPartTypes)));
    // The record is not in the save yet. Init notices that, stores it and plays the entrance,
    // which restored items don't get.
    CreateItem(std::make_shared<core::ItemData>(core::ItemData{tile->TileIndex(), false, type, boxLevel}), *tile);
}

void MergeGame::HighlightHighestLevelItems() {
    // Cleared first, so a part that has been overtaken loses its mark.
    CloseItemsHighlight();
    for (const core::ItemType type : core::kPartTypes) {
        const core::ItemDataPtr best = core::CurrentItems()->GetHighestItemByType(type);
        if (!best) continue;
        // By its record: in the middle of a move, that is ahead of the tiles.
        const auto found = std::ranges::find(items, best->ItemTileIndex, &Item::SavedTileIndex);
        // The best record may have no item, for instance when its tile is still to come, so
        // finding none is a normal case. If the best is a closed box, SetItemHighlight ignores the
        // call.
        if (found != items.end()) (*found)->SetItemHighlight(true);
    }
}

void MergeGame::CloseItemsHighlight() {
    for (const Ref<Item>& item : items) item->SetItemHighlight(false);
}

// With an engine of level 2 selected, an open engine of level 3 and open tyres of level 2 are
// marked, but another engine of level 2 is not. The selected item counts as its own twin and stays
// unmarked, as do closed boxes.
void MergeGame::OpenMergeableItemsHighlight(const Item& selectedItem) {
    for (const Ref<Item>& item : items)
        if (item->IsOpened && !item->IsTwinOf(selectedItem)) item->SetActiveUnMergeable(true);
}

// Undoes OpenMergeableItemsHighlight and touches no other mark. It covers all items, so it can be
// called when nothing is marked.
void MergeGame::CloseAllMergeHighlightsAndUnMergeableHighlight() {
    for (const Ref<Item>& item : items) item->SetActiveUnMergeable(false);
}

void MergeGame::ResetItems() {
    if (Item::currentlyDraggingItem) Item::currentlyDraggingItem->OnEndDrag({});
    // Null matches no item, so none is left out, including the one whose drag has just ended.
    ResetItemsScaleAndPosition(nullptr);
}

// Undoes at once what SendPositionPickedItem did to the items. Pass the held item as the
// exception, or it would jump back to its tile.
void MergeGame::ResetItemsScaleAndPosition(Ref<Item> except) {
    for (const Ref<Item>& item : items) {
        if (item == except) continue;
        item->ChangeScale(1);
        item->ResetPosition();
    }
}

void MergeGame::ResetHeightAndWithItemImage() {
    for (const Ref<Tile>& tile : tiles) tile->SetItemImageWidthAndHeight();
}

// Each call moves the others by one small step, so it has to be repeated every frame while the
// item is held.
void MergeGame::SendPositionPickedItem(const Item& pickedItem) {
    for (const Ref<Item>& item : items)
        if (item.Get() != &pickedItem) item->SetPickedItemPositionAndScale(pickedItem.Object().Position());
}

void MergeGame::DoPunchScaleAnimation() {
    item_motions::PunchBoard(*mergePanel);
}

}  // namespace merge
