/*
 * Drives chosen races from start to finish and checks the track's features against the track data,
 * the physics and the race display. The constants pick races by their number, which ReadyToRace
 * turns into a save. Counting during a drive relies on callbacks set before it: `afterFrame`
 * samples each frame and OnLanded closes each leap.
 */
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "play/race/RaceTest.h"
#include "race/hazards/BoosterView.h"
#include "race/hazards/DynamicObstaclesParentView.h"
#include "race/hud/RaceFinishLine.h"
#include "race/hud/RaceLoopGateView.h"
#include "race/scenery/EnvironmentController.h"
#include "race/track/TrackController.h"

namespace race {
namespace {

using TrackFeatures = RaceTest;

constexpr int kLoopRace = 2;
constexpr int kHillyRace = 11;
constexpr int kWholeMapRace = 17;
constexpr int kRacesInCycle = 20;

int FireworksPlaying() {
    return static_cast<int>(std::ranges::count_if(Scenes::FindAll<ParticleSystem>(), [](const auto& particles) {
        return particles->Object().Name() == "Fireworks" && particles->IsPlaying();
    }));
}

TEST_F(TrackFeatures, EveryJumpLaunchesTheCarAndFireworksOpenAndCloseTheRace) {
    StartRace(ReadyToRace(kHillyRace));
    EXPECT_EQ(FireworksPlaying(), 1);

    int leaps = 0;
    float highest = 0;
    // Takes the peak since the last landing and resets it, so each leap counts once. A peak of 3
    // adds one, a bump of 0.5 adds nothing.
    Player().OnLanded.Add([&](float) { leaps += std::exchange(highest, 0) > 2; });
    pilot.afterFrame = [&] { highest = std::max(highest, Player().VerticalPosition()); };
    pilot.DriveToFinish();

    const auto jumps =
        std::ranges::count(TrackController::CurrentTrackData->trackSegmentData, "Jump", &TrackSegmentData::id);
    EXPECT_GT(jumps, 1);
    EXPECT_EQ(leaps, jumps);
    EXPECT_EQ(FireworksPlaying(), 0);
    EXPECT_TRUE(RunUntil([] { return FireworksPlaying() == 1; }, 3));
}

TEST_F(TrackFeatures, TheWholeMapsPadsAndObstaclesLieOnItsRoadInLaterCyclesToo) {
    // 20 + 17 is race 37, which runs the map of race 17 one cycle later.
    StartRace(ReadyToRace(kRacesInCycle + kWholeMapRace));
    ASSERT_TRUE(TrackController::CurrentTrackData->isLegacy);

    std::vector<Ref<SceneObject>> placed;
    for (const auto& pad : Scenes::FindAll<BoosterView>()) placed.emplace_back(pad->Object());
    for (const auto& stack : Scenes::FindAll<DynamicObstaclesParentView>()) placed.emplace_back(stack->Object());
    EXPECT_GT(Count(placed), 10);
    for (const auto& object : placed) {
        // The ray starts one local unit above the object and goes down along the object's own up
        // axis, so it also works on slopes. A distance near 1.1 puts the origin about 0.1 above
        // the road.
        const auto road = Physics::Raycast(object->TransformPoint(kUp), -object->Up(), 2, MaskOf(kRoadLayer));
        ASSERT_TRUE(road) << object->Name();
        EXPECT_NEAR(road->distance, 1.1, 0.08) << object->Name();
        EXPECT_LT(Angle(road->normal, object->Up()), 2) << object->Name();
    }
}

TEST_F(TrackFeatures, OnALoopTheBarFillsOnceAndTheGateBecomesTheFinish) {
    for (const int race : {kLoopRace, kWholeMapRace}) {
        SCOPED_TRACE(race);
        StartRace(ReadyToRace(race));
        const ui::Slider& bar = *Find("RaceProgress/Car0")->Get<ui::Slider>();
        const RaceLoopGateView& gate = *Scenes::Find<RaceLoopGateView>();
        EXPECT_EQ(bar.Value(), 0);

        // The second of two laps begins at half the distance, so the bar must read 0.5 there and
        // not start again from 0.
        pilot.DriveUntil([] { return Player().CurrentLap() == 2; });
        EXPECT_NEAR(bar.Value(), 0.5, 0.01);
        EXPECT_TRUE(gate.start->IsActiveSelf());
        EXPECT_FALSE(gate.finish->IsActiveSelf());

        pilot.DriveToFinish();
        EXPECT_EQ(bar.Value(), 1);
        EXPECT_FALSE(gate.start->IsActiveSelf());
        EXPECT_TRUE(Scenes::Find<RaceFinishLine>()->lineBroken);
    }
}

TEST_F(TrackFeatures, TheBlockOutThemeCanBeRaced) {
    Start(ReadyToRace(kHillyRace));
    // Written before Enter, so that the key is in place when the race scene picks its environment.
    Prefs::SetString(EnvironmentController::kDebugEnvironmentKey, "BlockOut");
    pilot.Enter();
    pilot.DeclineBoost();
    pilot.WaitForStart();

    EXPECT_EQ(EnvironmentController::CurrentEnvironment->id, "BlockOut");
    EXPECT_TRUE(Scenes::Find<EnvironmentElementView>()->_blockOutObject->IsActiveInHierarchy());
}

}  // namespace
}  // namespace race
