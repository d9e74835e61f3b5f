/*
 * Gives an empty cell to the dropped item, which moves there when its drag ends.
 */
#include "tutorial/board/Tile.h"

#include "tutorial/board/Item.h"

namespace TutorialGarage {

void Tile::OnDrop(const ui::PointerEvent& event) {
    const Ref<Item> item = Item::DroppedBy(event);
    if (!item || !IsEmpty()) return;
    item->ParentAfterDrag = Object();
    item->SetMyTile(*this);
}

}  // namespace TutorialGarage
