#pragma once

#include <optional>

#include "app/Driver.h"
#include "app/RacePilot.h"
#include "autoplay/TutorialPilot.h"

namespace autoplay {

/// Plays the whole game by touch, from wherever it finds it: merges, buys what it can afford, races once its car is as
/// good as the top rival's, and visits the garage. It watches an advert only to empty a full bin.
class SensiblePlayer {
public:
    explicit SensiblePlayer(app::Driver& driver) : _driver(driver) {}

    /// Seconds of thought after a move. Taps on the box button come twice as fast.
    double pause = 0.5;
    bool isKeenToRace = true;

    /// One tap or drag, a few seconds of driving, or a wait.
    void Move();
    /// Finishes the tutorial or a race and closes whatever is open, until the main screen's controls all answer.
    /// Throws when that never comes about.
    void ReturnToBoard();
    /// Whether the main screen is up, with its parts in place and nothing over its controls.
    static bool IsBoardFree();

private:
    static std::optional<std::string> UpgradeToBuy();
    static std::optional<std::string> TileToBuy();
    static bool WantsPaint();

    bool HeadForBoard();
    void PlayTutorial();
    void PlayRace();
    bool Shop();
    void PlayBoard();
    bool IsReadyToRace() const;
    bool TryTap(const std::string& name);
    bool TryDrag(const std::string& from, const std::string& to);

    app::Driver& _driver;
    TutorialPilot _tutorialPilot{_driver};
    app::RacePilot _racePilot{_driver};
    /// After a defeat it improves the car before it tries again.
    int _carLevelOfLastDefeat = 0;
};

}  // namespace autoplay
