#pragma once

#include <functional>
#include <optional>

#include "app/SavedGame.h"
#include "engine/math/Random.h"

namespace app {

class Driver;

/// A player who has won `wins` races, with a car `levelsAboveRival` above the next race's top rival, as the game ships.
SavedGame ReadyToRace(int wins, int levelsAboveRival = 0);

/// Plays races by touch, for play tests and benchmarks. A step that doesn't come about throws.
class RacePilot {
public:
    explicit RacePilot(Driver& driver) : _driver(driver) {}

    /// Runs after each frame of `DriveUntil`.
    std::function<void()> afterFrame;

    /// From now on the finger wanders from side to side, differently for each seed. At first it holds still.
    void Weave(int seed);
    void HoldStill() { _whims.reset(); }

    /// From the main screen, past any warning, to the offer of a start boost.
    void Enter();
    void DeclineBoost();
    /// Through the line-up and the countdown.
    void WaitForStart();
    /// Holds the screen until `isDone`, and then lets go.
    void DriveUntil(const std::function<bool()>& isDone);
    /// Returns the player's place.
    int DriveToFinish();
    /// From the finish line, through the result screen, until the main screen has settled.
    void Leave();

    /// All of the above up to the finish line, with no boost, which is declined after `hesitation` seconds.
    int Race(double hesitation = 0);

    /// 0 until the player has finished.
    static int Place();

private:
    float NextFingerX();
    void TapWhenReady(const std::string& name);

    Driver& _driver;
    std::optional<engine::RandomStream> _whims;
    float _fingerOffset = 0;
    float _fingerGoal = 0;
    double _nextWhimTime = 0;
};

}  // namespace app
