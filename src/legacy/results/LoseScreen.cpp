/*
 * Shows a random drop in rank on opening, and notes the mission counter, which the claim merely
 * logs.
 */
#include "legacy/results/LoseScreen.h"

#include "core/DataManager.h"
#include "merge/leaderboard/Leaderboard.h"

namespace legacy {

void LoseScreen::OnOpen() {
    isOpen = true;
    Velloc::FakeLeaderboard::Leaderboard::Instance()->ShowRankDown(Random::Range(50, 100));
    _raceLevel = core::CurrentLevel().Race;
}

void LoseScreen::CloseClaim() {
    Log::Info("Mission Fail : {}", _raceLevel);
}

}  // namespace legacy
