/*
 * Runs the win screen as one timed sequence: the two panels slide, then the claim button appears
 * with the rise in rank. The claim counts the win and puts the panels back for the next opening.
 */
#include "legacy/results/WinScreen.h"

#include "core/DataManager.h"
#include "engine/tween/Tween.h"
#include "merge/leaderboard/Leaderboard.h"

namespace legacy {
namespace {

constexpr const char* kSequenceId = "FinalSeq";
constexpr float kRunnerUpGap = 2.314f;  // seconds

}  // namespace

void WinScreen::OnOpen() {
    isOpen = true;
    // Saved before the slide begins, since the claim restores these positions.
    fillGoDefaultPos = fillGO->LocalPosition();
    leaderboardDefaultPos = leaderboard->LocalPosition();

    const int rankUp = Random::Range(200, 250);
    _raceLevel = core::CurrentLevel().Race;
    prizeTxt->SetText(fmt::format("+{}", AtOrNearest(winPrizes, _raceLevel)));
    Log::Info("{}Race level", _raceLevel);

    // The waits and slides add up, so the claim is offered after 2 + 0.7 + 0.4 + 0.4 + 0.8 = 4.3
    // seconds.
    tween::Sequence(this)
        .Id(kSequenceId)
        .Wait(2)
        .Append(tween::LocalMove(leaderboard, tween::Axis::X, leaderboardSlideTransform->LocalPosition().x, 0.7f))
        .Append(tween::LocalMove(fillGO, tween::Axis::X, fillGoTransform->LocalPosition().x, 0.4f))
        .Wait(0.4f)
        .Call([this] { MapsFill(); })
        .Wait(0.8f)
        .Call([this, rankUp] { OfferClaim(rankUp); });
}

void WinScreen::OfferClaim(int rankUp) {
    claimButton->SetActive(true);
    claimButton->SetLocalScale(0);
    // Shares the id of the sequence, so that a single kill stops both.
    tween::Scale(claimButton, 1, 0.5f).Id(kSequenceId);
    Velloc::FakeLeaderboard::Leaderboard::Instance()->ShowRankUp(rankUp);
}

void WinScreen::SetFinisTime(float playerFinishTime) {
    // A player's time of 60 seconds is shown as 60.00 against 62.31.
    ShowTimes(playerFinishTime, playerFinishTime + kRunnerUpGap);
}

void WinScreen::WinClaimButton() {
    Log::Info("BEFORE MISSION COMPLETE EVENT");
    Log::Info("MISSION COMPLETE EVENT SUCCESS");
    core::CurrentLevel().LevelUp();
    core::CurrentCar()->AddWinnedRaceCount();

    // Killed first, or a slide still running would move the panels away again after they are put
    // back.
    tween::Kill(kSequenceId);
    leaderboard->SetLocalPosition(leaderboardDefaultPos);
    fillGO->SetLocalPosition(fillGoDefaultPos);
    claimButton->SetLocalScale(0);
}

}  // namespace legacy
