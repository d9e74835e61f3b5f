#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace core {

/// One row of a race's result list. Its rank is its place among its siblings.
class WinLoseEnemyDataHolder : public Component {
public:
    Ref<ui::Label> rank;
    Ref<ui::Label> name;
    Ref<ui::Label> carLevel_TXT;
    /// The flag.
    Ref<ui::Image> image;
    Ref<ui::Image> profileIcon;

    void SetData(std::string enemyName, SpritePtr country, int carLevel, SpritePtr profile);
};

}  // namespace core
