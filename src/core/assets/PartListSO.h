#pragma once

#include "core/records/ItemType.h"
#include "engine/config/ConfigAsset.h"
#include "engine/render/Sprite.h"

namespace core {

/// The pictures of the car parts. A part's level is its index.
struct PartListSO : engine::ConfigAsset {
    std::vector<engine::SpritePtr> bodyParts;
    std::vector<engine::SpritePtr> engineParts;
    std::vector<engine::SpritePtr> tiresParts;

    /// Null for `ItemType::None`; throws for a level that has no entry.
    engine::SpritePtr GetItemSpriteAtLevel(ItemType itemType, int itemLevel) const;
};
BOOST_DESCRIBE_STRUCT(PartListSO, (), (bodyParts, engineParts, tiresParts))

}  // namespace core
