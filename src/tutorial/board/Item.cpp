/*
 * Handles what a finger can do to an item on the board. A tap opens a box and moves the script on.
 * A drag is tracked in the static `currentlyDraggingItem`, which the handlers check so that a
 * second finger can't start or drop another item. The drop has to arrive before the drag ends,
 * since OnEndDrag clears that field and then settles the item on the tile it holds by then. A
 * merge keeps the item dropped on, raises its level and removes the dragged one.
 */
#include "tutorial/board/Item.h"

#include "core/DataManager.h"
#include "engine/reflect/EnumNames.h"
#include "engine/tween/Tween.h"
#include "merge/board/Item.h"
#include "merge/board/ItemMotions.h"
#include "services/analytics/ZenitManager.h"
#include "tutorial/TuttorialCarControl.h"
#include "tutorial/TuttorialController.h"
#include "tutorial/board/MergeGame.h"
#include "tutorial/board/Tile.h"

namespace TutorialGarage {
namespace {

namespace motions = merge::item_motions;
using tutorial::TuttorialCarControl;
using tutorial::TuttorialController;

constexpr float kRefusalDegrees = 45;

bool IsTutorialOver() {
    return core::CurrentLevel().isTuttorialPlayed;
}

}  // namespace

// An item whose drag was turned down, because another was already held, gives null here.
Ref<Item> Item::DroppedBy(const ui::PointerEvent& event) {
    const Ref<Item> item = event.dragged ? event.dragged->Get<Item>() : nullptr;
    return item && item->IsDragged() ? item : nullptr;
}

void Item::OnCreate() {
    _mergeGame = Object().GetInParent<MergeGame>();
}

void Item::Init(core::ItemType type, SpritePtr openedSprite, Tile& tile) {
    ItemLevel = 0;
    ItemType = type;
    ItemSprite = std::move(openedSprite);
    Object().SetName(fmt::format("PRF_ITEM_{}_{}", EnumName(ItemType), ItemLevel));
    motions::PopIn(Object());
    if (!IsOpened) motions::StartBreathing(Object());
    SetMyTile(tile);
}

void Item::SetMyTile(Tile& tile) {
    // The old tile is cleared first, so taking the tile it already has still leaves it held.
    if (MyTile) MyTile->ItemObject = nullptr;
    MyTile = tile;
    tile.ItemObject = this;
}

void Item::OnPointerClick(const ui::PointerEvent&) {
    if (IsTutorialOver() || currentlyDraggingItem || IsOpened) return;
    TuttorialController::Instance().GetNextStep();
    IsOpened = true;
    OnBoxOpen.Raise();

    motions::StopBreathing(Object());
    _itemImage->SetSprite(ItemSprite);
    _itemLevel_TXT->SetText(std::to_string(ItemLevel));
    _itemLevelBadge->SetActive(true);
}

void Item::OnPointerDown(const ui::PointerEvent&) {
    if (IsOpened) {
        _itemImage->SetAlpha(1);
        SetItemSpriteTransparent(0.8f);
        _mergeGame->ShowHighlightsFor(*this);
    }
    motions::Pulse(Object(), 0.7f);
}

void Item::OnPointerUp(const ui::PointerEvent&) {
    if (IsOpened) {
        SetItemSpriteTransparent(1);
        _mergeGame->ClearHighlights();
    }
    motions::Pulse(Object(), 0.6f);
    _mergeGame->Punch();
}

void Item::OnBeginDrag(const ui::PointerEvent&) {
    // With no tile it was merged away earlier in this frame, under a second finger.
    if (IsTutorialOver() || currentlyDraggingItem || !MyTile) return;
    currentlyDraggingItem = this;
    ParentAfterDrag = MyTile->Object();
    Object().SetParent(ParentAfterDrag->Parent()->Parent());
    // Otherwise the dragged image would lie under the pointer and catch the drop itself.
    _itemImage->catchesHits = false;
}

void Item::OnDrag(const ui::PointerEvent& event) {
    if (!IsTutorialOver() && IsDragged()) Object().SetPosition({event.position, 0});
}

void Item::OnEndDrag(const ui::PointerEvent&) {
    if (IsTutorialOver() || !IsDragged()) return;
    currentlyDraggingItem = nullptr;
    // Tile::OnDrop may have changed both the parent and the tile; if not, the item goes back where
    // it came from.
    Object().SetParent(ParentAfterDrag, Keep::Local);
    Object().SetPosition(MyTile->Object().Position());
    _itemImage->catchesHits = true;
}

void Item::OnDrop(const ui::PointerEvent& event) {
    const Ref<Item> dragged = DroppedBy(event);
    if (IsTutorialOver() || !dragged || IsDragged()) return;
    // A refused item keeps its tile and parent, so the end of its drag takes it home.
    CanMergeWith(*dragged) ? Merge(*dragged) : dragged->Refuse();
}

bool Item::CanMergeWith(const Item& other) const {
    return IsOpened && other.IsOpened && ItemType == other.ItemType && ItemLevel == other.ItemLevel;
}

void Item::Merge(Item& dragged) {
    OnSuccessMerge.Raise();
    _mergeGame->ClearHighlights();
    if (ItemType == core::ItemType::Tires) {
        TuttorialController::Instance().GetNextStep();
        // No later step reports this one, as it is the last with a hint.
        TuttorialController::ReportCompleted(TuttorialController::DragAndDrop);
    }

    ++ItemLevel;
    // The level goes up before this, so analytics get the new one: the first merge sends 1.
    UpgradeCar();
    _itemLevel_TXT->SetText(std::to_string(ItemLevel));
    _mergeGame->Punch();
    motions::Absorb(Object(), MyTile->Object().Position());
    _mergeParticle.Instantiate(Object().Position(), {}, Object().Parent());

    // The dragged item still has its old level. If two level 1 parts merge, it would count as an
    // upgraded item beside the new level 2 part, so it leaves the board before the check.
    dragged.Remove();
    _mergeGame->CheckTutorialFinished();
}

void Item::UpgradeCar() {
    TuttorialCarControl& car = TuttorialCarControl::Instance();
    switch (ItemType) {
        case core::ItemType::Tires:
            _itemImage->SetSprite(mergedTire);
            car.TiersUpgrade();
            break;
        case core::ItemType::Engine:
            _itemImage->SetSprite(mergedEngine);
            car.EngineUpgrade();
            break;
        case core::ItemType::Body:
            _itemImage->SetSprite(mergedBody);
            car.BodyUpgrade();
            break;
        case core::ItemType::None: return;
    }
    services::ZenitManager::Instance().ItemUpgrades(merge::PartAnalyticsName(ItemType), ItemLevel);
}

void Item::Refuse() {
    SceneObject& mark = _itemFailMerge_IMG->Object();
    mark.SetActive(true);
    motions::Refuse(Object(), std::to_string(Object().InstanceId()), kRefusalDegrees).OnComplete([&mark] {
        mark.SetActive(false);
    });
    OnWrongMerge.Raise();
}

void Item::Remove() {
    // The drag events still to come then find nothing dragged, so OnEndDrag doesn't reach for a
    // tile that is gone.
    if (IsDragged()) currentlyDraggingItem = nullptr;
    // The item must have a tile here. Losing it is also what marks it as removed for the rest of
    // the frame.
    std::exchange(MyTile, nullptr)->ItemObject = nullptr;
    motions::StopAll(Object());
    std::erase(_mergeGame->items, Ref(this));
    Object().Destroy();
}

void Item::ShowHighlights(bool mergeable, bool unmergeable) {
    _itemMergeableHighlight_IMG->Object().SetActive(mergeable);
    _itemUnMergeable_IMG->Object().SetActive(unmergeable);
}

void Item::SetItemSpriteTransparent(float alpha) {
    // A quick release would otherwise leave two fades pulling on one alpha.
    tween::KillOwnedBy(_itemImage);
    tween::Fade(_itemImage, alpha, 0.1f);
}

void Item::ResetScaleAndPosition() {
    Object().SetLocalScale(1);
    Object().SetPosition(MyTile->Object().Position());
}

void Item::SetPickedItemPositionAndScale(Vec3 position) {
    motions::MakeRoom(GetRect(), MyTile->GetRect(), position, tileClampDivision, itemScale);
}

}  // namespace TutorialGarage
