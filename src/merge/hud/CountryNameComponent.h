#pragma once

#include "core/assets/SpriteListSO.h"
#include "core/assets/StringListSO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

/// The name and the flag of the city that the player has reached.
class CountryNameComponent : public Component {
public:
    Ref<ui::Label> _countryName_TXT;
    Ref<ui::Image> _countryName_IMG;
    /// An entry for each city.
    std::shared_ptr<core::StringListSO> _countryNames_SO;
    std::shared_ptr<core::SpriteListSO> _countryFlags_SO;

    void SetCityNameAndFlag();
    void CloseCountryNameComponent() { Object().SetActive(false); }
    void OpenCountryNameComponent() { Object().SetActive(true); }

private:
    void OnStart() override { SetCityNameAndFlag(); }
};

}  // namespace merge
