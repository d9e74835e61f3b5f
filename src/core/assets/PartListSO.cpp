/*
 * Looks up a part's picture: the type chooses one of three lists, and the level indexes it
 * unshifted, so level 1 reads the second entry.
 */
#include "core/assets/PartListSO.h"

#include "engine/platform/Error.h"

namespace core {

engine::SpritePtr PartListSO::GetItemSpriteAtLevel(ItemType itemType, int itemLevel) const {
    switch (itemType) {
        case ItemType::Body: return engine::At(bodyParts, itemLevel);
        case ItemType::Engine: return engine::At(engineParts, itemLevel);
        case ItemType::Tires: return engine::At(tiresParts, itemLevel);
        case ItemType::None: break;
    }
    return nullptr;
}

}  // namespace core
