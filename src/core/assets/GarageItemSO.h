#pragma once

#include "engine/config/ConfigAsset.h"
#include "engine/render/Sprite.h"

namespace core {

enum class GarageItemTypes { Color, Sticker, Underlight };
BOOST_DESCRIBE_ENUM(GarageItemTypes, Color, Sticker, Underlight)

/// One paint, sticker or underglow of the garage.
struct GarageItemSO : engine::ConfigAsset {
    GarageItemTypes itemType = GarageItemTypes::Color;
    std::string itemName;
    engine::SpritePtr itemSprite;
    int itemPrice = 0;
    /// Races won before it can be had.
    int requierdLevel = 0;
    /// Which paint, sticker or underglow it puts on the car.
    int matIndex = 0;
    /// How the showroom car turns to show it, in degrees.
    float carAngle = 0;
    /// Had for an advert instead of coins.
    bool isRV = false;
    /// The remote key of its price.
    std::string remoteID;
};
BOOST_DESCRIBE_STRUCT(GarageItemSO, (),
                      (itemType, itemName, itemSprite, itemPrice, requierdLevel, matIndex, carAngle, isRV, remoteID))

}  // namespace core
