/*
 * Drives a callback from one float to another over game time, with at most one running routine per
 * owner in a class-wide map. Starting another stops the first, whose `onComplete` then stays
 * uncalled.
 */
#include "merge/leaderboard/TwAnimation.h"

namespace Velloc::FakeLeaderboard {
namespace {

Routine Animate(Component& /*owner*/, std::function<void(float)> update, std::function<void()> onComplete, float from,
                float to, float duration, float delay) {
    co_await GameTime(delay);
    // A duration no longer than the first frame's delta skips the loop, so `update` gets just the
    // end value.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        update(Easing::LinearEaseInOut(elapsed, from, to - from, duration));
        co_await NextFrame();
    }
    update(to);
    if (onComplete) onComplete();
}

}  // namespace

void TwAnimation::Value(Component& owner, std::function<void(float)> update, std::function<void()> onComplete,
                        float from, float to, float duration, float delay) {
    std::erase_if(*RunningAnimations, [](const auto& entry) { return !entry.second.IsRunning(); });
    Routine& running = (*RunningAnimations)[owner];
    running.Stop();
    running = Animate(owner, std::move(update), std::move(onComplete), from, to, duration, delay);
}

}  // namespace Velloc::FakeLeaderboard
