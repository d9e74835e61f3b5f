#pragma once

#include <array>

#include "app/SavedGame.h"
#include "autoplay/SensiblePlayer.h"
#include "autoplay/Session.h"
#include "engine/math/Random.h"

namespace autoplay {

/// A player somewhere between the first start and the last upgrade.
app::SavedGame RandomProgress(RandomStream& random);

/// Plays sensibly for a part of the time, so that the game moves on, and in between does whatever can be done to it:
/// several fingers at once, lost focus, long frames, adverts cut short, restarts and kills, also around a race's Claim.
/// The same seed plays the same game. It throws at the first thing that is wrong.
class RandomPlayer {
public:
    RandomPlayer(Session& session, std::int64_t seed) : _session(session), _random(seed) {}

    /// Starts the game from progress of its own choosing.
    void Start();
    /// Plays that much game time or a little more, in bouts. After each it must be able to get back to a tidy board.
    void Play(double seconds);

private:
    static constexpr int kSpareFingers = 3;

    void PlayBout(double until);
    void CloseDebugTools();
    void LiftSpareFingers();
    void Settle();
    void Misbehave();

    void TapSomething();
    void TapTwoThingsAtOnce();
    void DragSomething();
    void UseSpareFinger();
    void Idle();
    void Stall();
    void LookAway();
    void Restart();
    static bool IsClaimDue();
    void EndAroundClaim();

    void ChooseDevice();
    Vec2 AnyControl();
    Vec2 AnyPlace();
    bool Chance(float share) { return _random.Value() < share; }

    Session& _session;
    RandomStream _random;
    SensiblePlayer _sensible{_session};
    /// Fingers 1 and up stay down from one move to the next.
    std::array<bool, kSpareFingers> _isDown{};
};

}  // namespace autoplay
