/*
 * Passes presses of the NOS button to the player's car, which `GetPlayerCar` picks out of the race
 * manager's `allCars` and which itself ignores a press during a running boost.
 */
#include "legacy/race/flow/NewRacePowerUps.h"

#include "engine/ui/Button.h"
#include "legacy/race/cars/PlayerCarVantor.h"
#include "legacy/race/flow/RaceManagerVantor.h"

namespace legacy {

void NewRacePowerUps::OnStart() {
    nosButton->onClick.Add(this, &NewRacePowerUps::UseNosPowerUp);
    _nosCount = 1;
}

void NewRacePowerUps::UseNosPowerUp() {
    _playerCar->UseNOS();
    Log::Warning("Çalıştı");
}

void NewRacePowerUps::GetPlayerCar() {
    for (const Ref<CarBase>& car : raceManagerVantor->allCars)
        if (car->isPlayer) _playerCar = car.As<PlayerCarVantor>();
}

}  // namespace legacy
