#pragma once

#include "legacy/Prelude.h"

namespace engine::ui {
class Button;
}

namespace legacy {

class PlayerCarVantor;
class RaceManagerVantor;

/// The NOS button of the race's screen.
class NewRacePowerUps : public Component {
public:
    /// Never spent: the button works as often as it is pressed.
    int _nosCount = 0;
    Ref<ui::Button> nosButton;
    Ref<RaceManagerVantor> raceManagerVantor;

    /// Needs `GetPlayerCar` to have run.
    void UseNosPowerUp();
    void GetPlayerCar();

private:
    void OnStart() override;

    Ref<PlayerCarVantor> _playerCar;
};

}  // namespace legacy
