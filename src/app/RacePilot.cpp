/*
 * Plays a race as a finger would, through a Driver that taps named buttons and moves the touch.
 * Race runs the steps in the order they depend on: Enter ends at the boost offer, DeclineBoost
 * closes it, WaitForStart outlasts the countdown, and DriveToFinish holds the screen until the
 * player has a place. Leave then returns to the main scene. The finger's offset and goal are kept
 * between frames, so that its path is continuous.
 */
#include "app/RacePilot.h"

#include "app/Driver.h"
#include "engine/scene/Time.h"
#include "merge/hud/NewRaceButtonComponent.h"
#include "race/flow/RaceController.h"
#include "services/remote/RemoteDefaults.h"

namespace app {
namespace {

using race::RaceController;

constexpr Vec2 kThumb{kScreenWidth / 2, kScreenHeight / 4};
/// A drag of this many pixels takes the car about half way across the road.
constexpr float kWidestSwerve = 300;
constexpr float kDragPixelsPerSecond = 700;
constexpr double kLongestRace = 120;

}  // namespace

// Spreads the car's level over three parts so that they add up to it: 7 becomes body 2, engine 2
// and tires 3. The floor of 3 gives each part at least level 1.
SavedGame ReadyToRace(int wins, int levelsAboveRival) {
    const std::vector<int> topRivals = services::remote_defaults::RaceTopRivals();
    const int level = std::max(AtOrNearest(topRivals, wins) + levelsAboveRival, 3);
    return {.board = {{0, core::ItemType::Body, level / 3},
                      {1, core::ItemType::Engine, (level + 1) / 3},
                      {2, core::ItemType::Tires, (level + 2) / 3}},
            .wins = wins};
}

void RacePilot::Weave(int seed) {
    _whims.emplace(seed);
    _nextWhimTime = 0;
}

void RacePilot::Enter() {
    _driver.WaitFor("MainRaceButton");
    const auto button = Driver::Find("MainRaceButton")->Get<merge::NewRaceButtonComponent>();
    _driver.RunUntil([&] { return !button->isLocked; }, 5);
    TapWhenReady("MainRaceButton");
    // Gives the warning a moment to appear, as the next line looks for it just once.
    _driver.Wait(0.1);
    if (Driver::IsVisible("ToughOpponent_PopUp")) TapWhenReady("ToughOpponent_PopUp/Race");
    _driver.WaitForScene("RaceScene");
    _driver.RunUntil([] { return Driver::CanTap("NosPanel/NoThanks"); }, 5);
}

void RacePilot::DeclineBoost() {
    TapWhenReady("NosPanel/NoThanks");
}

void RacePilot::WaitForStart() {
    if (!_driver.RunUntil([] { return RaceController::Instance()->HasStarted(); }, 10))
        throw Error("The race did not start");
}

void RacePilot::DriveUntil(const std::function<bool()>& isDone) {
    // Measured in real time, so the limit holds whatever the pace of game time.
    const double deadline = Time::RealNow() + kLongestRace;
    _fingerOffset = _fingerGoal = 0;
    _driver.FingerDown(kThumb);
    while (!isDone()) {
        if (Time::RealNow() > deadline) throw Error("Still driving after {} s", kLongestRace);
        _driver.FingerMove({NextFingerX(), kThumb.y});
        if (afterFrame) afterFrame();
    }
    _driver.FingerUp();
}

// Picks a new goal every 0.8 to 3 seconds and slides towards it. The widest change, from -300 to
// 150, takes 450 / 700 = 0.64 s, so the finger arrives before the next goal is drawn.
float RacePilot::NextFingerX() {
    if (_whims && Time::Now() >= _nextWhimTime) {
        _nextWhimTime = Time::Now() + _whims->Range(0.8f, 3.0f);
        // The grid slot is right of the middle, so the road has more room on the left.
        _fingerGoal = _whims->Range(-kWidestSwerve, kWidestSwerve / 2);
    }
    _fingerOffset = MoveTowards(_fingerOffset, _fingerGoal, kDragPixelsPerSecond * Time::Delta());
    return kThumb.x + _fingerOffset;
}

int RacePilot::DriveToFinish() {
    DriveUntil([] { return Place() != 0; });
    return Place();
}

void RacePilot::Leave() {
    TapWhenReady("RaceWinCanvas/Claim");
    _driver.WaitForScene("GameScene");
    _driver.Wait(1);
}

int RacePilot::Race(double hesitation) {
    Enter();
    _driver.Wait(hesitation);
    DeclineBoost();
    WaitForStart();
    return DriveToFinish();
}

int RacePilot::Place() {
    return RaceController::CarsPodiumPositions().at(RaceController::CarPlayer());
}

void RacePilot::TapWhenReady(const std::string& name) {
    _driver.RunUntil([&] { return Driver::CanTap(name); }, 10);
    _driver.Tap(name);
}

}  // namespace app
