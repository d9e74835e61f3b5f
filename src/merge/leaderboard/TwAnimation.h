#pragma once

#include <functional>
#include <map>

#include "engine/Prelude.h"

/// The world-rank pop-up: the player's row among made-up rivals.
namespace Velloc::FakeLeaderboard {

using namespace engine;

struct Easing {
    /// `max` is the change from `min`, not the end value.
    static float LinearEaseInOut(float elapsedTime, float min, float max, float duration) {
        return elapsedTime * max / duration + min;
    }
};

/// Linear animations that run as routines, so that killing the game's tweens leaves them alone.
class TwAnimation {
public:
    static inline ClassWide<std::map<Owner, Routine>> RunningAnimations;

    /// Takes the place of any animation that `owner` is running. `onComplete` may be empty.
    static void Value(Component& owner, std::function<void(float)> update, std::function<void()> onComplete, float from,
                      float to, float duration, float delay = 0);
};

}  // namespace Velloc::FakeLeaderboard
