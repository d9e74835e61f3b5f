#pragma once

#include "autoplay/Session.h"

namespace autoplay {

/// What the game holds on to.
struct Census {
    int objects = 0;
    int tweens = 0;
    int listeners = 0;
};

/// Runs race after race from the main screen of a player who has all there is to have, and takes a census after each.
class RaceMarathon {
public:
    /// Starts the game.
    explicit RaceMarathon(Session& session);

    /// Races, comes back, and returns the lowest counts of the next few seconds, which leaves passing effects out.
    Census Race();

private:
    Session& _session;
};

}  // namespace autoplay
