#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Pointer.h"
#include "tutorial/board/Prelude.h"

namespace TutorialGarage {

class Item;

/// One cell of the tutorial's board. While it is empty it takes the item that is being dragged.
class Tile : public ui::Element, public ui::DropHandler {
public:
    Ref<Item> ItemObject;

    bool IsEmpty() const { return !ItemObject; }

    void OnDrop(const ui::PointerEvent& event) override;
};

}  // namespace TutorialGarage
