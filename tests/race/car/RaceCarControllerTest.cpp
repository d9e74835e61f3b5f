/*
 * Drives a single car controller frame by frame along roads made of a few points, and checks its
 * speed, steering, laps, jumps and twists. The fixture wires the car to a configuration that both
 * share, so a test can alter a value after the car is built. The road lives in the static
 * RaceController::Spline, and LayRoad swaps it before the car is placed or driven. SetSpeed and
 * Drive both step the engine before they call the car, so distances follow from the frame time.
 */
#include "race/car/RaceCarController.h"

#include "core/DataManager.h"
#include "engine/scene/Time.h"
#include "engine/spline/Spline.h"
#include "race/car/RaceCarConfig.h"
#include "race/flow/RaceConfig.h"
#include "race/flow/RaceController.h"
#include "race/track/TrackController.h"
#include "support/EngineTest.h"

namespace race {
namespace {

/// One car with the class defaults, on a bare spline. The race itself never wakes.
class RaceCar : public EngineTest {
protected:
    RaceCar() {
        SceneObject::CreateInactive("Race").Add<RaceController>()->_config = std::make_shared<RaceConfig>();
        TrackController::TrackRadius = 7;
        LayRoad({{{0, 0, 0}}, {{0, 0, 1000}}});

        SceneObject& root = SceneObject::Create("Car");
        car = root.Add<RaceCarController>();
        car->config = config;
        // Both transforms are the root itself, so the tests can read the car's place and heading
        // straight from its own object.
        car->transformCached = car->frontTransform = root;
        car->Initialize();
    }

    static void LayRoad(std::vector<SplinePoint> points, bool isClosed = false) {
        RaceController::Spline = SceneObject::Create("Road").Add<Spline>(std::move(points), isClosed);
    }

    void Drive(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            car->Drive();
        }
    }

    // Gives the car a speed within one frame: the step makes Time::Delta() current, Stop clears
    // the old speed, and an acceleration of speed / delta over one delta adds exactly the speed
    // asked for, up to the car's cap.
    void SetSpeed(float speed) {
        Step();
        car->Stop();
        car->Accelerate(speed / Time::Delta());
    }

    std::shared_ptr<RaceCarConfig> config = std::make_shared<RaceCarConfig>();
    Ref<RaceCarController> car;
};

TEST_F(RaceCar, TakesTheBonusesOfThePlayersParts) {
    config->engineLevelMaxSpeedChange = {1, 2, 3};
    config->slowdownReduction = 0.1f;
    config->bodyLevelSlowdownReductionChange = {0.4f, 0.8f};
    core::CurrentItems()->CreateItem(
        std::make_shared<core::ItemData>(core::ItemData{0, true, core::ItemType::Engine, 9}));
    // The constructor has already initialised the car, before these bonuses and the engine part
    // existed, so it must be done again.
    car->Initialize();

    SetSpeed(500);
    // An engine of level 9 is past the three entries, so the last one counts: 80 + 3 = 83, which
    // caps the 500 asked for.
    EXPECT_EQ(car->Velocity(), 83);
    // The reduction is 0.1 + 0.4 = 0.5, so a braking of 20 takes off only 10. A negative power, as
    // in the next call, must not speed the car up.
    car->Break(20 / Time::Delta(), true);
    EXPECT_NEAR(car->Velocity(), 73, 1e-3);
    car->Break(-1000, true);
    EXPECT_NEAR(car->Velocity(), 73, 1e-3);

    // The share scales the base of 80 and leaves the engine's 3 alone: 0.5 gives 40 + 3. When
    // reduced, the distance of the share from 1 is halved too, so 0.5 acts as 0.75 (60 + 3) and
    // 1.5 as 1.25 (100 + 3).
    const struct {
        float share;
        bool isReduced;
        float cap;
    } cases[] = {{0.5f, false, 43}, {0.5f, true, 63}, {1.5f, true, 103}, {1, false, 83}};
    for (const auto& c : cases) {
        car->OverrideMaxSpeed(c.share, c.isReduced);
        EXPECT_FLOAT_EQ(car->TargetMaxSpeed(), c.cap) << c.share;
    }
}

// The multipliers give 0.5 * 1.5 = 0.75, so 80 becomes 60 a second, and 60 frames cover 60 of the
// road's 1000. With B at -1 the product is negative, and the car stands still instead of going
// backwards.
TEST_F(RaceCar, CoversItsSpeedTimesItsMultipliers) {
    car->Performance().SetMultiplier("A", 0.5f);
    car->Performance().SetMultiplier("B", 1.5f);
    SetSpeed(80);
    Drive(60);
    EXPECT_NEAR(car->NormalizedSplinePosition(), 0.06, 1e-5);

    car->Performance().SetMultiplier("B", -1);
    Drive(10);
    EXPECT_NEAR(car->NormalizedSplinePosition(), 0.06, 1e-5);
}

TEST_F(RaceCar, AveragesAChangeOfSpeedOverFourFrames) {
    SetSpeed(4);
    for (const float expected : {1, 1, 1, 1, 0}) {
        Drive();
        EXPECT_NEAR(car->DeltaVelocity(), expected, 1e-4);
    }
}

TEST_F(RaceCar, ACrashWidensTheSideStepToTheLeftOnly) {
    config->sideMovementLerpSpeed = 60;
    car->SetUseCrashSideVelocity(true);
    EXPECT_FLOAT_EQ(car->Turn(5, false), 1.1f);
    Drive();
    EXPECT_NEAR(car->DeltaSideVelocity(), 1.5f, 1e-4);
    car->Turn(-5, false);
    Drive();
    EXPECT_NEAR(car->DeltaSideVelocity(), -10, 1e-4);

    Drive(60);
    // The target comes to rest at the left edge, -1, which is a share of the track radius: -1 * 7
    // puts the car at x = -7.
    EXPECT_EQ(car->SidePositionTarget(), -1);
    EXPECT_THAT(car->Object().Position(), IsNear({-7, 0, 0}, 0.01f));
}

TEST_F(RaceCar, AFrameOfNoTimeGivesNoSideVelocity) {
    car->Turn(1, false);
    // Dividing a movement by a frame of length 0 would give infinity or NaN, and the comparison
    // with 0 fails for both.
    Time::SetScale(0);
    Drive(2);
    EXPECT_EQ(car->DeltaSideVelocity(), 0);
}

TEST_F(RaceCar, StopsAtTheEndOfAnOpenRoad) {
    // One frame at 80 covers about 1.3, more than the 0.5 that is left, so the position must be
    // held at 1 and no lap counted.
    car->PlaceOnSpline(999.5f, 0, false);
    SetSpeed(80);
    Drive();
    EXPECT_EQ(car->NormalizedSplinePosition(), 1);
    EXPECT_EQ(car->CurrentLap(), 0);
}

TEST_F(RaceCar, CountsLapsOfALoopAndIsQuickerOnTheInside) {
    LayRoad({{{-100, 0, 0}}, {{0, 0, 100}}, {{100, 0, 0}}, {{0, 0, -100}}}, true);
    // The last argument puts the car 10 before the line, hence a position above 0.9. The loop runs
    // clockwise seen from above, so side 1, the right, is the inside.
    car->PlaceOnSpline(10, 1, true);
    EXPECT_GT(car->NormalizedSplinePosition(), 0.9);
    SetSpeed(80);
    Drive(20);
    EXPECT_EQ(car->CurrentLap(), 1);
    EXPECT_LT(car->NormalizedSplinePosition(), 0.1);
    EXPECT_GT(car->Performance().GetMultiplier("TrackOffsetMultiplier"), 1);
}

TEST_F(RaceCar, FliesOverACrestAtItsSpeedAndLandsOnce) {
    config->gravityGainRatio = 6;
    config->jumpGainRatio = 0.2f;
    config->landImpactPowerCurve = {{0, 0}, {1, 2}};
    LayRoad({{{0, 0, 0}}, {{0, 10, 50}}, {{0, 20, 100}}, {{0, 10, 150}}, {{0, 0, 200}}, {{0, -80, 600}}});
    int jumps = 0;
    std::vector<float> impacts;
    car->OnJumped.Add([&] { ++jumps; });
    car->OnLanded.Add([&](float impact) { impacts.push_back(impact); });

    SetSpeed(70);
    int framesInTheAir = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Drive();
        if (!car->IsAirborne()) continue;
        ++framesInTheAir;
        // Braking in the air must change nothing: the speed is still 70 at the end.
        car->Break();
        EXPECT_LE(car->VerticalPosition(), config->maxVerticalPosition);
    }
    EXPECT_EQ(jumps, 1);
    EXPECT_NEAR(car->Velocity(), 70, 1e-3);
    // A single element means a single landing. Its impact equals the time in the air in seconds.
    EXPECT_THAT(impacts, testing::ElementsAre(testing::FloatNear(framesInTheAir * kFrame, 1e-3)));
}

TEST_F(RaceCar, ATwistFromOutsideFadesOut) {
    car->AddOutsideRotation({.rotationAmount = 60, .rotationAddTime = Time::Now(), .rotationDuration = 1});
    Drive(30);
    EXPECT_NEAR(EulerAngles(car->Object().Rotation()).y, 35, 3);
    Drive(120);
    EXPECT_THAT(car->Object().Forward(), IsNear(kForward));
}

}  // namespace
}  // namespace race
