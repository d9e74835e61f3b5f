/*
 * Deals boxes in the order of the spawn lists and watches for the end of the tutorial. The tap
 * button and the bursting fill box both ask for items here, and a new item takes the first empty
 * tile. Items call back when pressed, released or merged, and after a merge the count of upgraded
 * items decides whether to leave.
 */
#include "tutorial/board/MergeGame.h"

#include "core/sound/SoundManager.h"
#include "engine/tween/Tween.h"
#include "merge/board/ItemMotions.h"
#include "tutorial/TuttorialController.h"
#include "tutorial/board/Item.h"
#include "tutorial/board/TapComponent.h"
#include "tutorial/board/Tile.h"

namespace TutorialGarage {

using tutorial::TuttorialController;

int SpawnListIndex(int creationNumber, int listLength) {
    constexpr int kFirstPlainBox = 2;
    // In a list of 8, numbers 1 to 7 are their own index, 8 gives 2 + 6 % 6 = 2 and 9 gives 3. The
    // length test also keeps the modulo from dividing by zero.
    if (creationNumber < listLength || listLength <= kFirstPlainBox) return creationNumber;
    return kFirstPlainBox + (creationNumber - kFirstPlainBox) % (listLength - kFirstPlainBox);
}

void MergeGame::OnStart() {
    core::SoundManager::Instance->PlayBG("GarageBG");
}

void MergeGame::OnDestroy() {
    tween::KillAll();
}

void MergeGame::CreateItem() {
    const Ref<Tile> tile = GetEmptyTile();
    if (!tile) return;

    // Counted only once a tile is found, so a full board skips no entry of the lists.
    const int number = ++_itemCounter;
    const bool isFillBox = number == 1;
    if (isFillBox) {
        TuttorialController::Instance().GetNextStep();
        // Taps wait until the fill box is burst, which switches the button on again.
        fillButton->IsActive = false;
    }
    const Ref<Item> item = At(packages, isFillBox ? 0 : 1).Instantiate(tile->Object().Position(), {}, tile->Object());
    item->Init(At(ItemType, SpawnListIndex(number, Count(ItemType))),
               At(ItemSprite, SpawnListIndex(number, Count(ItemSprite))), *tile);
    item->GetRect().SetSize(tile->GetRect().Size());
    items.push_back(item);
}

Ref<Tile> MergeGame::GetEmptyTile() const {
    const auto found = std::ranges::find_if(tiles, [](const Ref<Tile>& tile) { return tile->IsEmpty(); });
    return found == tiles.end() ? nullptr : *found;
}

std::vector<Ref<Item>> MergeGame::UpgradedItems() const {
    std::vector<Ref<Item>> upgraded = items;
    std::erase_if(upgraded, [](const Ref<Item>& item) { return item->ItemLevel == 0; });
    return upgraded;
}

void MergeGame::CheckTutorialFinished() {
    // Items are counted, not merges: two level 1 parts made into one of level 2 count once.
    if (Count(UpgradedItems()) >= kUpgradesToFinish) TutorialFinished();
}

void MergeGame::TutorialFinished() {
    if (!std::exchange(_isGarageTutorialFinished, true)) TuttorialController::Instance().OyunaGecis();
}

void MergeGame::ShowHighlightsFor(const Item& pressed) {
    for (const Ref<Item>& item : items) {
        if (item.Get() == &pressed || !item->IsOpened) continue;
        const bool canMerge = item->CanMergeWith(pressed);
        item->ShowHighlights(canMerge, !canMerge);
    }
}

void MergeGame::ClearHighlights() {
    for (const Ref<Item>& item : items) item->ShowHighlights(false, false);
}

void MergeGame::Punch() {
    merge::item_motions::PunchBoard(*mergePanel);
}

void MergeGame::SendPositionPickedItem(const Item& pickedItem) {
    for (const Ref<Item>& item : items)
        if (item.Get() != &pickedItem) item->SetPickedItemPositionAndScale(pickedItem.Object().Position());
}

void MergeGame::ResetItemsScaleAndPosition() {
    for (const Ref<Item>& item : items) item->ResetScaleAndPosition();
}

}  // namespace TutorialGarage
