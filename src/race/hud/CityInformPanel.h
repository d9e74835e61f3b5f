#pragma once

#include "core/assets/ColorListSO.h"
#include "core/assets/SpriteListSO.h"
#include "core/assets/StringListSO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/Prelude.h"

namespace race {

/// A card with a city's flag and its name in the colour of its league.
class CityInformPanel : public Component {
public:
    Ref<ui::Label> city_STR;
    Ref<ui::Image> city_IMG;
    std::shared_ptr<core::SpriteListSO> citySprite_SO;
    std::shared_ptr<core::StringListSO> cityString_SO;
    std::shared_ptr<core::ColorListSO> leagueColor_SO;

    /// Opens on that city, or on the first for an index past the last.
    void Init(int cityIndex);
    void OpenPanel();
    void ClosePanel();
};

}  // namespace race
