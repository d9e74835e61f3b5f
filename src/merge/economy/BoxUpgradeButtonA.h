#pragma once

#include "merge/Prelude.h"
#include "merge/economy/BoxUpgradeButton.h"

namespace merge {

/// A box upgrade whose even levels, from 2, can't be had for coins.
class BoxUpgradeButtonA : public BoxUpgradeButton {
public:
    SpritePtr RVImage;
    SpritePtr normalImage;
    Ref<ui::Image> buttonImage;

    void CheckButtonInteractable() override;
};

}  // namespace merge
