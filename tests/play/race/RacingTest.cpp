/*
 * Checks the rules of a race as a whole: the grid and countdown, the order of finishing and its
 * events, repeatability, the balance against rivals, and the camera. Some tests let the pilot
 * drive a full race, while others place cars on the spline by hand and step a single frame to
 * force a rare case. Several record event calls in a list, so that order and number are checked
 * together.
 */
#include "engine/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "play/race/RaceTest.h"
#include "race/camera/RaceCameraController.h"
#include "race/camera/RaceCameraView.h"
#include "race/hazards/BoostersController.h"
#include "race/track/TrackController.h"

namespace race {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kLoopRace = 2;

class Racing : public RaceTest {
protected:
    // A car's index in the grid, found by address; the player is 0. A car that isn't in the list
    // would give the size of the list.
    static int NumberOf(const RaceCarController& car) {
        return static_cast<int>(std::ranges::find(Cars(), &car, &Ref<RaceCarController>::Get) - Cars().begin());
    }

    int WinsOf(std::initializer_list<int> races, int levelsAboveRival) {
        int wins = 0;
        for (const int race : races) {
            Start(ReadyToRace(race, levelsAboveRival));
            // The race number also picks the weave, so each race gets its own touches and a
            // repeated run gets the same ones.
            pilot.Weave(race);
            wins += pilot.Race() == 1;
        }
        return wins;
    }
};

TEST_F(Racing, ThePlayerStartsLastAndNobodyMovesBeforeTheCountdownEnds) {
    for (const int race : {1, kLoopRace}) {
        Start(ReadyToRace(race));
        pilot.Enter();
        std::vector<std::string> calls;
        RaceController::OnCountdown.Add([&](int number) { calls.push_back(std::to_string(number)); });
        RaceController::OnStarted.Add([&] { calls.push_back("start"); });
        const auto carsShown = [] {
            return std::ranges::count_if(Cars(), [](auto car) { return car->Object().IsActiveSelf(); });
        };
        EXPECT_EQ(carsShown(), 1);

        pilot.DeclineBoost();
        Wait(1.2);
        EXPECT_EQ(carsShown(), 3);
        // The third call is the "1" of the countdown, by which time the whole grid must be visible
        // though no car has moved.
        pilot.DriveUntil([&] { return Count(calls) == 3; });
        EXPECT_EQ(carsShown(), 6);
        // The player is first in the list, so ascending progress puts the player at the back of
        // the grid.
        EXPECT_TRUE(std::ranges::is_sorted(Cars(), {}, [](auto car) { return car->Progress(); })) << race;
        for (const auto& car : Cars()) EXPECT_EQ(car->Velocity(), 0);

        pilot.WaitForStart();
        EXPECT_THAT(calls, ElementsAre("3", "2", "1", "0", "start"));
    }
}

TEST_F(Racing, FinishersAreAnnouncedOnceEachAndTheWinnerKeepsTheLead) {
    // Six levels below the rival, so that the player loses and the winner is another car, as the
    // checks below need.
    StartRace(ReadyToRace(kLoopRace, -6));
    std::vector<std::string> calls;
    Ref<RaceCarController> winner;
    // The event reports changes only, so the player's starting place is filled in beforehand.
    std::map<int, int> positions{{0, 6}};
    RaceController::OnCarCrossedFinishLine.Add([&](RaceCarController& car, int place) {
        calls.push_back(std::to_string(place));
        if (place == 1) winner = car;
        EXPECT_EQ(car.CurrentLap(), TrackController::CurrentTrackData->lapCount);
    });
    RaceController::OnFinished.Add([&] { calls.push_back("finished"); });
    RaceController::OnEnded.Add([&] { calls.push_back("ended"); });
    RaceController::OnCarRacePositionChanged.Add(
        [&](RaceCarController& car, int position) { positions[NumberOf(car)] = position; });

    ASSERT_GT(pilot.DriveToFinish(), 1);
    Wait(10);
    // The player's place is above 1, yet "finished" follows the first crossing directly: it marks
    // the winner's arrival, not the player's. "ended" waits for the sixth car.
    EXPECT_THAT(calls, ElementsAre("1", "finished", "2", "3", "4", "5", "6", "ended"));
    EXPECT_EQ(RaceController::CarLeader, winner);
    EXPECT_EQ(positions.at(0), pilot.Place());
    EXPECT_LT(glm::distance(RaceCameraController::CameraPosition(), winner->Object().Position()), 0.01f);
}

TEST_F(Racing, ALongFrameThatCarriesACarOffTheEndFinishesIt) {
    StartRace(ReadyToRace(1));
    FingerDown({540, 500});
    Wait(10);
    // At this scale a hundredth of a second of real time stands for 2 s of race, enough for a
    // frame to overshoot the end. Progress must still stop at exactly 1.
    Time::SetScale(200);
    StepFor(0.3);
    EXPECT_EQ(pilot.Place(), 1);
    EXPECT_EQ(Player().Progress(), 1);
}

TEST_F(Racing, CarsThatCrossInOneFrameFinishInGridOrder) {
    StartRace(ReadyToRace(1));
    // The player is put 60 short of the track's length and car 5 only 10 short, so the order along
    // the track is the reverse of the grid. Places 1 to 6 in grid order therefore can't come from
    // who is further ahead.
    for (const auto& car : Cars())
        car->PlaceOnSpline(TrackController::TrackLength - 60 + 10 * NumberOf(*car), 0, false);
    Step();
    for (const auto& car : Cars()) EXPECT_EQ(RaceController::CarsPodiumPositions().at(car), NumberOf(*car) + 1);
}

TEST_F(Racing, ThePlaceBadgeShowsThePlaceWonWhenTwoCarsCrossInOneFrame) {
    StartRace(ReadyToRace(1));
    const float line = TrackController::TrackLength;
    const auto placeAt = [](const Ref<RaceCarController>& car, float forward) {
        car->PlaceOnSpline(forward, 0, false);
    };
    placeAt(Cars()[1], line - 10);
    placeAt(Cars()[2], line - 20);
    placeAt(Cars()[3], line / 2);
    // Cars 1 and 2 finish in the next step and car 3 is 30 ahead, which makes the player fourth.
    // The later change to third is then a real one.
    placeAt(Cars()[0], line / 2 - 30);
    Step();
    ASSERT_THAT(TextsOf("RacePosition"), ElementsAre("4th"));

    // The rival is still ahead, but the player comes first in the grid order and so takes the better place.
    placeAt(Cars()[3], line - 10);
    placeAt(Cars()[0], line - 20);
    Step();
    ASSERT_EQ(pilot.Place(), 3);
    EXPECT_THAT(TextsOf("RacePosition"), ElementsAre("3rd"));
    Wait(3.9);
    EXPECT_THAT(TextsOf("RacePosition"), ElementsAre("3rd"));
    Wait(0.3);
    EXPECT_THAT(TextsOf("RaceWinCanvas"), Contains("3rd PLACE"));
}

TEST_F(Racing, TheSameSeedAndTouchesGiveTheSameRace) {
    const auto record = [this](int touches) {
        StartRace(ReadyToRace(10));
        std::vector<Vec3> positions;
        pilot.Weave(touches);
        pilot.afterFrame = [&] {
            // Six positions are added per frame in grid order, so two equal records also mean the
            // same number of frames.
            for (const auto& car : Cars()) positions.push_back(car->Object().Position());
        };
        pilot.DriveToFinish();
        return positions;
    };
    const std::vector<Vec3> first = record(1);
    EXPECT_TRUE(record(1) == first);
    // Other touches must change the record, or the equality above would prove nothing about the
    // input.
    EXPECT_FALSE(record(2) == first);
}

// The benchmark `RaceWinRate` measures these two over every track.

TEST_F(Racing, HoldingTheScreenAtTheTopRivalsLevelMostlyWins) {
    // Races are close: with only a handful, any change to a hazard could tip this either way.
    EXPECT_GE(WinsOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 0), 16);
}

TEST_F(Racing, SixLevelsBelowTheTopRivalMostlyLoses) {
    EXPECT_LE(WinsOf({2, 5, 10, 13, 19}, -6), 1);
}

TEST_F(Racing, TheCameraPullsBackOnThePlayersBoostOnlyAndShakesOnRequest) {
    StartRace(ReadyToRace(1));
    const auto boosters = Scenes::Find<BoostersController>();
    const auto camera = Scenes::Find<RaceCameraController>();
    std::vector<std::string> blends;
    RaceCameraController::OnTransitionEnd.Add(
        [&](const std::string& from, const std::string& to) { blends.push_back(from + ">" + to); });
    const float restingView = Camera::Main()->fieldOfView;

    // A rival's boost must not move the camera. The list of blends confirms it later, as it holds
    // just the one pair that the player's boost causes.
    boosters->AddCrashBoostToCar(Cars()[1]);
    EXPECT_EQ(camera->CurrentBehaviourId(), "Racing");
    boosters->AddCrashBoostToCar(Player());
    Wait(0.4);
    EXPECT_GT(Camera::Main()->fieldOfView, restingView + 5);
    Wait(2.5);
    EXPECT_THAT(blends, ElementsAre("Racing>BoosterAccelerate", "BoosterAccelerate>Racing"));
    EXPECT_NEAR(Camera::Main()->fieldOfView, restingView, 0.1f);

    const SceneObject& shaken = *camera->_cameraView->shakePivot;
    RaceCameraController::AddPerlinNoise(0.3f, 7.7f, 5, 9, 0.5f);
    // The two shakes differ in the third and last arguments. After 0.1 s the pivot is still at
    // rest, so the 0 given here prevails over the earlier 5. After 0.25 s, past this one's 0.2 but
    // within the other's 0.5, the first shake shows again.
    RaceCameraController::AddPerlinNoise(0.3f, 7.7f, 0, 9, 0.2f);
    Wait(0.1);
    EXPECT_EQ(shaken.LocalPosition(), Vec3()) << "the later shake decides";
    Wait(0.15);
    EXPECT_GT(glm::length(shaken.LocalPosition()), 0.1f);
}

}  // namespace
}  // namespace race
