/*
 * Shows the result of a race and settles it. SetRankingList or ShowRanking must come first, as it
 * stores the place that the opening, the prize and the report read. The claim takes one tap,
 * records the outcome through KeepOutcome and leaves through CloseWinCanvas, at once without a
 * prize or after a delay with one. Changes of the player's money reach the balance label through
 * ObserverLoadMoney.
 */
#include "race/hud/RaceWinCanvas.h"

#include "core/DataManager.h"
#include "core/assets/IntListSO.h"
#include "core/components/WinLoseEnemyDataHolder.h"
#include "core/text/DataTransformer.h"
#include "engine/platform/MetricFormat.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "merge/effects/UIMoneyEffect.h"
#include "race/flow/RaceController.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/hud/RacePrize.h"
#include "race/track/TrackController.h"
#include "services/analytics/ZenitManager.h"
#include "services/remote/ABTestManager.h"

namespace race {
namespace {

constexpr int kRankChild = 3;
constexpr int kLevelChild = 4;
constexpr float kCupInterval = 0.5f;
/// From the claim of a prize to the way back, while the coins fly.
constexpr float kLeaveDelay = 1.1f;

/// 0 when no track has been built in this run.
int TrackId() {
    const auto& track = *TrackController::CurrentTrackData;
    return track ? track->id : 0;
}

/// In finishing order, with those still racing last.
RaceProfiles RankedRivals(const RaceProfiles& profiles, const RacePlaces& podiumPositions) {
    RaceProfiles rivals = profiles;
    std::erase_if(rivals, [](const RaceEntrant& entrant) { return entrant.car == RaceController::CarPlayer(); });
    // A place of 0 or less sorts as the largest int, so places 3, 0, 1 come out as 1, 3, 0. The
    // stable sort keeps the given order among unfinished cars. at() throws for a car that has no
    // entry.
    std::ranges::stable_sort(rivals, {}, [&](const RaceEntrant& entrant) {
        const int place = podiumPositions.at(entrant.car);
        return place > 0 ? place : std::numeric_limits<int>::max();
    });
    return rivals;
}

void ReportResult(int place) {
    auto& analytics = services::ZenitManager::Instance();
    core::Level& level = core::CurrentLevel();
    // The count doesn't include this race yet, so a count of 4 is reported as race 5.
    const int raceNumber = core::CurrentCar()->winedRaceCount + 1;

    Log::Info("BEFORE MISSION COMPLETE EVENT");
    if (IsWin(place)) {
        analytics.RaceCompleted(raceNumber, level.ReplayAmount, 1, TrackId());
        analytics.MissionComplete(level.Race, 1);
        // Reset only after RaceCompleted has sent the old amount.
        level.SetReplayAmount(0);
        Log::Info("MISSION COMPLETE EVENT SUCCESS");
    } else {
        analytics.RaceFailed(raceNumber, level.ReplayAmount, place, TrackId());
        analytics.MissionFail(level.Race, place);
        level.ReplayAmountUp();
        Log::Info("MISSION COMPLETE EVENT FAIL");
    }
}

}  // namespace

void RaceWinCanvas::SetParticleOpen(int place) {
    winParticle->SetActive(IsWin(place));
}

void RaceWinCanvas::SetWinOrLoseBackground(int place) {
    WinBackground->SetActive(IsWin(place));
    LoseBackground->SetActive(!IsWin(place));
}

void RaceWinCanvas::SetYouGotRewardOpen(int place) {
    _youGotRewardObject->SetActive(IsPaid(place));
}

void RaceWinCanvas::SetRewardMoneyObjectOpen(int place) {
    _moneyRewardObject->SetActive(IsPaid(place));
}

void RaceWinCanvas::SetNewTileOpen(int place) {
    // Even a win shows no new tile once the active tiles have reached the remote limit.
    const bool canBoardGrow = core::CurrentTiles()->activeTile < services::ABTestManager::Instance().max_tile_amount;
    _newTileObject->SetActive(IsWin(place) && canBoardGrow);
}

void RaceWinCanvas::SetRankingList(int /*finishedCount*/, int place, const RaceProfiles& profiles,
                                   const RacePlaces& podiumPositions) {
    std::vector<RankedRival> rivals;
    for (const auto& [car, profile] : RankedRivals(profiles, podiumPositions))
        rivals.push_back({profile, RaceController::GetNpcCarLevel(car)});
    ShowRanking(place, rivals);
}

void RaceWinCanvas::ShowRanking(int place, const std::vector<RankedRival>& rivals) {
    playerFinishPosition = place;
    ShowPlayerRow(place);
    // The holders decide how many rows are filled, so there must be at least as many rivals.
    // Further rivals aren't shown.
    for (int i = 0; i < Count(holders); ++i) {
        const auto& [profile, carLevel] = At(rivals, i);
        At(holders, i)->SetData(profile.name, profile.flag, carLevel, profile.icon);
    }
}

void RaceWinCanvas::OnOpenWinCanvas() {
    const bool hasWon = IsWin(playerFinishPosition);
    OnFinishPanelOpen.Raise(hasWon);
    services::ZenitManager::Instance().RaceResultsShowed(playerFinishPosition, hasWon ? "Win" : "Lose", TrackId());
    prizeTxt->SetText(" + " + FormatMetric(CalculatePrizeMoney()));
    // OnStart hides this object, so it has to be turned on here for the screen to appear.
    Object().SetActive(true);
    ShowCups();
}

void RaceWinCanvas::NoThanks_OnClicked() {
    // Reads and clears the flag in one step, so a second tap during the delay can't pay the prize
    // again.
    if (!std::exchange(isInteractable, false)) return;
    if (!IsPaid(playerFinishPosition)) {
        KeepOutcome();
        return CloseWinCanvas();
    }

    const int prize = CalculatePrizeMoney();
    // Leaves room for the prize below the 64-bit limit: with a prize of 100, the balance counts as
    // at most the limit minus 100. Taking max with 0 keeps a negative prize from overflowing the
    // subtraction itself.
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - std::max(prize, 0);
    _UIMoneyEffect->StartUIMoney();
    // The sum is made before KeepOutcome adds the prize to the money. ObserverLoadMoney overwrites
    // coin with the new balance, and adding the prize after that would count it twice.
    money_TXT->SetText(core::DataTransformer::ToMetric(std::min(coin, room) + prize));
    KeepOutcome();
    tween::Sequence(this).Wait(kLeaveDelay).Call([this] { CloseWinCanvas(); });
}

// Worked out afresh for the label, the claim and the payment. The three agree as long as the
// place, the level and the win count don't change in between.
int RaceWinCanvas::CalculatePrizeMoney() const {
    const auto& remote = services::ABTestManager::Instance();
    return RacePrize(winPrizes->intList, core::CurrentLevel().Race,
                     remote.raceButtonSo->GetDifficulty(core::CurrentCar()->winedRaceCount), playerFinishPosition,
                     {.hard = remote.raceRewardsHardMultipler,
                      .extreme = remote.raceRewardsExtremeMultipler,
                      .second = remote.raceRewardsSecondMultipler,
                      .third = remote.raceRewardsThirdMultipler});
}

void RaceWinCanvas::OnCreate() {
    _dataManager = core::DataManager::Instance();
}

void RaceWinCanvas::OnEnable() {
    // Relies on OnCreate having set _dataManager.
    _dataManager->ObservableMoney.SubscribeOnce(this, &RaceWinCanvas::ObserverLoadMoney);
}

void RaceWinCanvas::OnStart() {
    ObserverLoadMoney(*core::CurrentMoney());
    Object().SetActive(false);
    for (const Ref<SceneObject>& cup : cups) cup->SetActive(false);
}

void RaceWinCanvas::ObserverLoadMoney(const core::Money& money) {
    // Kept as a number too, because the claim adds the prize to it for the label.
    coin = money.Coin;
    money_TXT->SetText(core::DataTransformer::ToMetric(coin));
}

void RaceWinCanvas::ShowPlayerRow(int place) {
    SceneObject& row = *playerOrderObject;
    // Places count from 1 and siblings from 0, so place 3 moves the row to index 2. The rank is
    // read back from that index and shows 3, in step with where the row stands.
    row.SetSiblingIndex(place - 1);
    row.Child(kRankChild).Get<ui::Label>()->SetText(std::to_string(row.SiblingIndex() + 1));
    row.Child(kLevelChild)
        .Child(0)
        .Get<ui::Label>()
        ->SetText(fmt::format("Lv.{}", core::CurrentItems()->GetCarLevel()));
}

// Waits in game time, so a change of the time scale affects the pace. After a win the first cup
// appears at 0.5 s and a third would at 1.5 s. Each cup needs an entry in cupsStars.
Routine RaceWinCanvas::ShowCups() {
    co_await GameTime(kCupInterval);
    if (!IsWin(playerFinishPosition)) co_return;

    OnWinCupOpen.Raise();
    for (int i = 0; i < Count(cups); ++i) {
        At(cups, i)->SetActive(true);
        // The punch lasts 0.3 s and so ends before the next cup, which comes 0.5 s later.
        tween::PunchScale(At(cups, i), Vec3(1), 0.3f, /*vibrato=*/1).From();
        At(cupsStars, i)->SetActive(true);
        At(cupsStars, i)->Get<ParticleSystem>()->Play();
        co_await GameTime(kCupInterval);
    }
}

// Both ways through the claim call this before CloseWinCanvas, so payment and report don't depend
// on the delay.
void RaceWinCanvas::KeepOutcome() {
    // All of it at the tap, before any of it shows, and the prize and the report before the counts that they read.
    if (IsPaid(playerFinishPosition)) core::CurrentMoney()->AddMoney(CalculatePrizeMoney(), "rewards", "race_reward");
    ReportResult(playerFinishPosition);
    // The older race counts its own.
    if (!leaveRace) RaceInitializerNorvale::KeepOutcome(IsWin(playerFinishPosition));
}

void RaceWinCanvas::CloseWinCanvas() {
    // A set leaveRace takes over the exit, just as KeepOutcome then leaves RaceInitializerNorvale
    // out.
    if (leaveRace) return leaveRace(IsWin(playerFinishPosition));
    RaceInitializerNorvale::OpenMergeScene(IsWin(playerFinishPosition));
}

}  // namespace race
