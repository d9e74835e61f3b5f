#pragma once

#include "core/records/ERaceDifficulty.h"

namespace core {

/// How far the player has come.
struct Level {
    /// The mission counter: up by one for the tutorial and for each race won.
    int Race = 1;
    /// Races lost since the last win.
    int ReplayAmount = 0;
    bool isTuttorialPlayed = false;
    ERaceDifficulty difficulty = ERaceDifficulty::None;
    /// The last win's pop-ups have still to open on the board. The win sets it, with the rest of its outcome.
    bool isWinPopUpDue = false;

    void LevelUp() { ++Race; }
    void ResetLevel() { Race = 1; }
    void SetReplayAmount(int replayAmount) { ReplayAmount = replayAmount; }
    void ReplayAmountUp() { ++ReplayAmount; }
    int GetReplayAmount() const { return ReplayAmount; }
};
BOOST_DESCRIBE_STRUCT(Level, (), (Race, ReplayAmount, isTuttorialPlayed, difficulty, isWinPopUpDue))

}  // namespace core
