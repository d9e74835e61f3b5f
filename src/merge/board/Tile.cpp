/*
 * Keeps a tile's lock, item and look in step with the saved tile records. Enabling the tile
 * subscribes it and applies the present record at once; later records take the same path through
 * UpdateTile. That sets the lock immediately and leaves the look to ShowLockState a moment later.
 * Drops and clicks go by the lock, not by what is drawn.
 */
#include "merge/board/Tile.h"

#include "core/DataManager.h"
#include "engine/tween/Tween.h"
#include "merge/board/Item.h"
#include "merge/board/MergeGame.h"
#include "merge/economy/NewTile.h"

namespace merge {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kShineEndX = 300;

}  // namespace

void Tile::SetItemImageWidthAndHeight() {
    if (ItemObject) ItemObject->SetItemImageWidthAndHeight(GetRect().Width(), GetRect().Height());
}

void Tile::OnDrop(const ui::PointerEvent& event) {
    // Anything that is not an item, an occupied tile or a locked one leaves the drop without
    // effect, and the item's parent and index stay untouched.
    const Ref<Item> item = Item::DroppedBy(event);
    if (!item || !IsEmpty() || !IsUnlocked) return;
    item->UpdateTileIndex(this);
    // The item learns its new parent here, and the tile records the item itself, so both sides of
    // the link change together.
    item->ParentAfterDrag = Object();
    ItemObject = item;
}

void Tile::OnPointerClick(const ui::PointerEvent&) {
    if (!IsUnlocked) MergeGame::Find()->NewTile_PopUp->OpenUp();
}

void Tile::ObserverLoadTilesData(const core::TilesData& tilesData) {
    _tilesData = tilesData;
    UpdateTile();
}

void Tile::UpdateTile() {
    IsUnlocked = _tilesData.IsTileUnlocked(TileIndex());
    // The delayed call reads IsUnlocked when it runs, so after two quick updates both calls draw
    // the latest state. It also measures the tile's rectangle to size the item, which is why it
    // waits.
    tween::After(this, kSettleSeconds, [this] { ShowLockState(); });
}

void Tile::DoShineEffect() {
    // The ids are built from the object's name, so tiles need distinct names, or one tile's
    // animation would count as another's.
    const std::string shineId = Object().Name() + "ShineEffect";
    const std::string exclamationId = Object().Name() + "ExclamationAnimation";
    if (IsUnlocked) {
        tween::Kill(shineId);
        tween::Kill(exclamationId);
        _shineEffectHolder->SetActive(false);
        return;
    }
    // This runs after each update of the tile, and the check keeps a second endless loop from
    // being stacked on the first. One round takes 8.5 seconds: 7 of waiting, then a sweep from
    // -300 to 300 in 1.5.
    if (!tween::IsPlaying(shineId)) {
        _shineEffectHolder->SetLocalPosition({-kShineEndX, 0, 0});
        tween::Sequence(this)
            .Id(shineId)
            .Wait(7)
            .Append(tween::LocalMove(_shineEffectHolder, tween::Axis::X, kShineEndX, 1.5f))
            .Loops(tween::kForever);
    }
    if (!tween::IsPlaying(exclamationId))
        tween::Scale(_tileExclamationImage, 1.2f, 1).Id(exclamationId).Loops(tween::kForever, tween::Loop::Yoyo);
}

// It may have been bought while the board was hidden.
void Tile::OnEnable() {
    core::DataManager::Instance().ObservableTilesData.SubscribeOnce(this, &Tile::ObserverLoadTilesData);
    ObserverLoadTilesData(*core::CurrentTiles());
}

void Tile::OnDisable() {
    // The manager may already be gone when the tile is disabled, so it is looked up without being
    // demanded.
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableTilesData.Unsubsribe(this, &Tile::ObserverLoadTilesData);
}

void Tile::ShowLockState() {
    _tileImage->SetSprite(IsUnlocked ? defaultImg : rvImg);
    _tileImage->SetColor(IsUnlocked ? _unlockedColor : kWhite);
    _tileExclamationImage->Object().SetActive(!IsUnlocked);
    _offer->SetActive(!IsUnlocked);
    SetItemImageWidthAndHeight();
    DoShineEffect();
}

}  // namespace merge
