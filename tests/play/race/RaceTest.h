#pragma once

#include "app/RacePilot.h"
#include "play/PlayTest.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"

using app::ReadyToRace;

/// A play test with a pilot, and with no adverts to interrupt it.
class RaceTest : public PlayTest {
protected:
    RaceTest() { options.publisher.ads = sdk::AdsMode::None; }

    /// Starts the game and goes as far as "GO!", with no boost.
    void StartRace(const SavedGame& saved) {
        Start(saved);
        pilot.Enter();
        pilot.DeclineBoost();
        pilot.WaitForStart();
    }

    static race::RaceCarController& Player() { return *race::RaceController::CarPlayer(); }
    static const std::vector<engine::Ref<race::RaceCarController>>& Cars() { return *race::RaceController::Cars; }

    app::RacePilot pilot{*this};
};
