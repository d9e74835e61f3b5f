#pragma once

#include "core/records/ItemType.h"
#include "engine/config/ConfigAsset.h"
#include "engine/render/Sprite.h"

namespace core {

/// One car part of the older tutorial board.
struct PartSO : engine::ConfigAsset {
    ItemType partType = ItemType::Body;
    engine::SpritePtr partSprite;
    int partLevel = 0;
    int addSpeed = 0;
    float addRaceSpeed = 0;
    int price = 0;
    /// The part of the next level.
    std::shared_ptr<PartSO> upgradedVer;
};
BOOST_DESCRIBE_STRUCT(PartSO, (), (partType, partSprite, partLevel, addSpeed, addRaceSpeed, price, upgradedVer))

}  // namespace core
