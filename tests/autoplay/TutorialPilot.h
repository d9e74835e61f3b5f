#pragma once

#include "app/Driver.h"

namespace autoplay {

/// Plays the tutorial by touch, one move at a time.
class TutorialPilot {
public:
    explicit TutorialPilot(app::Driver& driver) : _driver(driver) {}

    /// Touches where the hand points, or drags along its path, and does nothing else.
    void ObeyHint();
    /// What someone who has understood the game does next: merge, or else open a box, or else ask for one.
    void PlaySensibly();

private:
    app::Driver& _driver;
};

}  // namespace autoplay
