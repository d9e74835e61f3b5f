/*
 * Clears the row of ticks, then lights one for each race won in the present city.
 */
#include "merge/hud/LevelCounterComponent.h"

#include "core/DataManager.h"

namespace merge {

void LevelCounterComponent::CheckRaceDoneTicks() {
    CloseAllDoneTicks();
    // The remainder starts the row again in each city: with 4 races per city, 6 wins light 2 ticks
    // and 8 wins light none.
    const int racesDone = core::CurrentCar()->winedRaceCount % kRacesPerCity;
    for (int race = 0; race < racesDone; ++race) At(_raceDoneTicks, race)->SetActive(true);
}

void LevelCounterComponent::CloseAllDoneTicks() {
    for (const auto& tick : _raceDoneTicks) tick->SetActive(false);
}

void LevelCounterComponent::CloseLevelCounter() {
    constexpr float kSlideDistance = 300;
    _slide.Away(Object(), kSlideDistance);
}

void LevelCounterComponent::OpenLevelCounter() {
    _slide.Back(Object());
}

}  // namespace merge
