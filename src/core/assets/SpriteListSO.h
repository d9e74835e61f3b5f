#pragma once

#include "engine/config/ConfigAsset.h"
#include "engine/render/Sprite.h"

namespace core {

/// Pictures, such as the boxes by level or the flags.
struct SpriteListSO : engine::ConfigAsset {
    std::vector<engine::SpritePtr> SPRList;
};
BOOST_DESCRIBE_STRUCT(SpriteListSO, (), (SPRList))

}  // namespace core
