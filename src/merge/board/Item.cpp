/*
 * Carries one box or part through touches, merges and income, and mirrors each change into its
 * saved record. A drag lifts the item out of its tile and OnEndDrag puts it back under
 * ParentAfterDrag. The item under the drop decides in OnDrop whether to merge, and if it does, it
 * survives and the dragged one is destroyed. The static currentlyDraggingItem ties these steps
 * together and keeps a second drag from starting. Init must run first, since the other methods
 * rely on the record, the tile and the board that it sets.
 */
#include "merge/board/Item.h"

#include "core/DataManager.h"
#include "core/screens/AlertCanvas.h"
#include "engine/reflect/EnumNames.h"
#include "merge/board/ItemMotions.h"
#include "merge/board/MergeGame.h"
#include "merge/board/Tile.h"
#include "merge/economy/MoneyManager.h"
#include "merge/popups/CarLevelUpPopUp.h"
#include "services/analytics/ZenitManager.h"

namespace merge {
namespace {

constexpr float kRefusalDegrees = 45;

}  // namespace

std::string PartAnalyticsName(core::ItemType type) {
    std::string name(EnumName(type));
    // Takes unsigned char because std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name + "_car";
}

// Works only while the drag is still on, as OnEndDrag clears currentlyDraggingItem. The drop of a
// second finger's object doesn't match and gives null.
Ref<Item> Item::DroppedBy(const ui::PointerEvent& event) {
    return currentlyDraggingItem && event.dragged.Get() == &currentlyDraggingItem->Object() ? currentlyDraggingItem
                                                                                            : nullptr;
}

void Item::Init(core::ItemDataPtr itemData, Tile& tile) {
    _mergeGame = tile.Object().GetInParent<MergeGame>();
    MoneyManager::Instance().OnMoneyUpdates.AddOnce(this, &Item::ShowEarnedMoney);

    _itemData = std::move(itemData);
    IsOpened = _itemData->BoxIsOpened;
    ItemLevel = _itemData->ItemLevel;
    ItemType = _itemData->ItemType;
    MyTile = tile;

    ShowLevel();
    if (IsOpened) {
        SetItemSprite();
    } else {
        _itemImage->SetSprite(AtOrNearest(_boxListSO->SPRList, ItemLevel - 1));
        item_motions::StartBreathing(Object());
    }

    // A restored item finds its own record here and is done. A new box finds none for its tile, so
    // it is saved and pops in.
    if (core::CurrentItems()->GetItemsByTileIndex(_itemData->ItemTileIndex)) return;
    core::CurrentItems()->CreateItem(_itemData);
    item_motions::PopIn(Object());
}

void Item::OnBeginDrag(const ui::PointerEvent&) {
    if (currentlyDraggingItem) return;
    currentlyDraggingItem = this;
    ParentAfterDrag = MyTile->Object();
    // Beside the grid and after it, so that it is drawn over every tile.
    Object().SetParent(ParentAfterDrag->Parent()->Parent());
    // With its one touchable graphic off, the pointer reaches the item or tile below, which can
    // then receive the drop.
    _itemImage->catchesHits = false;
}

void Item::OnDrag(const ui::PointerEvent& event) {
    if (IsDragged()) Object().SetPosition({event.position, 0});
}

void Item::OnEndDrag(const ui::PointerEvent&) {
    // MergeGame::ResetItems may already have ended this drag with an empty event. The pointer's
    // own end then stops here, and for the same reason the event is not read.
    if (!IsDragged()) return;
    currentlyDraggingItem = nullptr;
    Object().SetParent(ParentAfterDrag);
    _itemImage->catchesHits = true;
    ResetPosition();
}

void Item::OnPointerClick(const ui::PointerEvent&) {
    if (currentlyDraggingItem || IsOpened) return;
    IsOpened = true;
    core::CurrentItems()->OpenUpItem(_itemData);
    SetItemSprite();
    OnBoxOpen.Raise();
}

void Item::OnDrop(const ui::PointerEvent& event) {
    const Ref<Item> dragged = DroppedBy(event);
    if (!dragged || IsDragged()) return;

    // Tested before the twin check, so two parts at the top level can't merge past it. Below that,
    // two open engines of level 3 merge into one of level 4, while a 3 and a 4 are refused.
    if (ItemLevel == MAX_ITEM_LEVEL || dragged->ItemLevel == MAX_ITEM_LEVEL) {
        dragged->DOFailedMergeAnimation();
        core::AlertCanvas::Instance().OpenAlert(fmt::format("{0} Have Max Level !", EnumName(ItemType)));
    } else if (IsOpened && dragged->IsOpened && IsTwinOf(*dragged)) {
        Merge(*dragged);
    } else {
        dragged->DOFailedMergeAnimation();
    }
}

void Item::OnPointerDown(const ui::PointerEvent&) {
    if (IsOpened) {
        Fade(1);
        _mergeGame->OpenMergeableItemsHighlight(*this);
    }
    Fade(0.8f);
    item_motions::Pulse(Object(), 0.7f);
}

void Item::OnPointerUp(const ui::PointerEvent&) {
    if (IsOpened) {
        Fade(1);
        _mergeGame->CloseAllMergeHighlightsAndUnMergeableHighlight();
    }
    // After a quick tap this does nothing, because the pulse from the press lasts 0.2 seconds and
    // Pulse ignores requests while it plays.
    item_motions::Pulse(Object(), 0.6f);
    _mergeGame->DoPunchScaleAnimation();
}

void Item::Merge(Item& draggedItem) {
    _mergeGame->CloseAllMergeHighlightsAndUnMergeableHighlight();
    // Must come before the level is raised. If the best engine is level 3 and two of those merge,
    // 3 <= 3 holds and level 4 is announced; with a level 5 engine on the board, nothing is.
    if (core::CurrentItems()->GetHighestItemLevelByType(ItemType) <= ItemLevel) AnnounceNewBestPart();

    ++ItemLevel;
    // The item keeps its own level beside the record's, so both have to go up together.
    core::CurrentItems()->LevelUpItem(_itemData);
    SetItemSprite();
    ShowLevel();
    OnSuccessMerge.Raise();

    _mergeGame->DoPunchScaleAnimation();
    item_motions::Absorb(Object(), MyTile->Object().Position());
    _mergeGame->Combo(Object().Position());
    _mergeParticle.Instantiate(Object().Position(), {}, Object().Parent());
    draggedItem.DestroyYourSelf();
}

void Item::DOFailedMergeAnimation() {
    OnWrongMerge.Raise();
    // The instance id as key lets several items wobble at once, while each has one wobble at a
    // time.
    item_motions::Refuse(Object(), std::to_string(Object().InstanceId()), kRefusalDegrees);
}

void Item::DestroyYourSelf() {
    // Running motions hold a reference to this object, so they have to end before it is destroyed.
    item_motions::StopAll(Object());
    // The object lasts until the end of the frame, in which a tick may fall.
    MoneyManager::Instance().OnMoneyUpdates.Remove(this, &Item::ShowEarnedMoney);
    _mergeGame->CloseAllMergeHighlightsAndUnMergeableHighlight();
    core::CurrentItems()->DeleteItemWithItemTileIndex(_itemData);
    RemoveFromOldTile();
    // The board's loops use each entry of this list unchecked, so a destroyed item must not stay
    // in it.
    std::erase(_mergeGame->items, Ref(this));
    Object().Destroy();
}

void Item::UpdateTileIndex(Ref<Tile> tile) {
    if (!tile || tile == MyTile) return;
    core::CurrentItems()->UpdateItemTileIndex(_itemData, tile->TileIndex());
    // Still needs the old MyTile, so it comes before the assignment. Moving from tile 2 to tile 5
    // writes 5 into the record, empties tile 2 and then points MyTile at tile 5. Tile 5 is not
    // told of the item here.
    RemoveFromOldTile();
    MyTile = tile;
}

void Item::ShowEarnedMoney() {
    const std::optional<int> amount = MoneyManager::IncomeOfPart(ItemLevel);
    // A closed box earns nothing, nor does a level for which IncomeOfPart gives no amount.
    if (!IsOpened || !amount) return;
    MoneyManager::PayIdleIncome(*amount);
    // Income is paid even while the board is hidden; only the floating number needs a visible
    // item.
    if (!Object().IsActiveInHierarchy()) return;
    // On an item of 120 by 90, the number starts 30 across and 30 up or down from the origin, by
    // the axis's direction.
    const Vec2 offset{GetRect().Width() / 4, GetRect().Height() / 3};
    ItemMoneyDNP = ui::FloatingNumber::Spawn(_dnpMoneyParticle, Object(), offset, *amount);
}

void Item::SetItemHighlight(bool isShown) {
    if (IsOpened) _itemHighlight_IMG->Object().SetActive(isShown);
}

void Item::SetActiveUnMergeable(bool isShown) {
    _itemUnMergeable_IMG->Object().SetActive(isShown);
}

void Item::SetActiveMergeableHighlight(bool isShown) {
    _itemMergeableHighlight_IMG->Object().SetActive(isShown);
}

void Item::ChangeScale(float scale) {
    constexpr float kSameScale = 1e-5f;
    const Vec3 now = Object().LocalScale();
    // Leaves the transform untouched when both axes already match within the tolerance. The z
    // scale is kept in either case.
    if (std::abs(now.x - scale) <= kSameScale && std::abs(now.y - scale) <= kSameScale) return;
    Object().SetLocalScale({scale, scale, now.z});
}

void Item::ResetPosition() {
    Object().SetPosition(MyTile->Object().Position());
}

void Item::SetPickedItemPositionAndScale(Vec3 position) {
    item_motions::MakeRoom(GetRect(), MyTile->GetRect(), position, tileClampDivision, itemScale);
}

void Item::RemoveFromOldTile() {
    MyTile->RemoveItemFromTile();
}

void Item::ShowLevel() {
    Object().SetName(fmt::format("PRF_ITEM_{}_{}", EnumName(ItemType), ItemLevel));
    _itemLevelTxt->SetText(ItemLevel == MAX_ITEM_LEVEL ? "MAX" : std::to_string(ItemLevel));
}

void Item::SetItemSprite() {
    // Also sets the scale back to 1. After a merge there is no breathing left to stop, and the
    // call is harmless.
    item_motions::StopBreathing(Object());
    _itemImage->SetSprite(_partListSO->GetItemSpriteAtLevel(ItemType, ItemLevel));
    _itemLevelBadge->SetActive(true);
}

void Item::AnnounceNewBestPart() {
    // Merge calls this before it raises ItemLevel, so the new level is one more.
    const int level = ItemLevel + 1;
    services::ZenitManager::Instance().ItemUpgrades(PartAnalyticsName(ItemType), level);
    _mergeGame->CarLevelUp_PopUp->UnlockItem(_partListSO->GetItemSpriteAtLevel(ItemType, level), level, ItemType);
}

void Item::Fade(float alpha) {
    if (IsOpened) item_motions::Fade(Object(), _itemImage, alpha);
}

}  // namespace merge
