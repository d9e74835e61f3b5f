/*
 * Turns the car's count of won races into a city index, which picks both the name and the flag.
 */
#include "merge/hud/CountryNameComponent.h"

#include "core/DataManager.h"
#include "merge/road/EnvironmentManager.h"

namespace merge {

void CountryNameComponent::SetCityNameAndFlag() {
    const int city = CityOfWins(core::CurrentCar()->winedRaceCount);
    _countryName_TXT->SetText(At(_countryNames_SO->STRList, city));
    _countryName_IMG->SetSprite(At(_countryFlags_SO->SPRList, city));
}

}  // namespace merge
