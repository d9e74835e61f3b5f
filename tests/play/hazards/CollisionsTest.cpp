/*
 * Crashes the player into the first rival and checks speed, side push, steering, camera shake and
 * particles. The constructor opens the road and notes each OnCarsCollided in crashes; a test then
 * places the cars, calls Go and, in most cases, runs until the first entry appears. Tests tune the
 * loaded config object directly, and its cool-down between the same two cars decides how long
 * several of them wait.
 */
#include "play/hazards/ProvingGround.h"
#include "race/camera/RaceCameraView.h"
#include "race/hazards/BoostersController.h"
#include "race/hazards/CollisionsConfig.h"
#include "race/hazards/CollisionsController.h"

using namespace race;

class Collisions : public ProvingGround {
protected:
    struct Crash {
        Car* first;
        Car* hit;
        float power;
    };

    Collisions() {
        Open();
        config = Configs::Load<CollisionsConfig>("CollisionsConfig");
        CollisionsController::OnCarsCollided.Add([this](Car& first, Car& hit, float power) {
            crashes.push_back({&first, &hit, power});
        });
    }

    /// The player swerves to the right into the first rival, and both roll on.
    void SideSwipe(float distance) {
        // The cars start almost level, 0.5 apart along the road and 0.4 in side position, so a
        // short turn to the right is enough to touch.
        Put(Player(), distance + 0.5f, -0.2f);
        Put(CarAt(1), distance, 0.2f);
        Go();
        Player().Turn(0.1f, false);
        ASSERT_TRUE(RunUntil([this] { return !crashes.empty(); }, 1));
    }

    static bool Steers(Car& car) { return Steering().IsSteeringActiveOfCar(car); }

    std::shared_ptr<CollisionsConfig> config;
    std::vector<Crash> crashes;
};

TEST_F(Collisions, AShuntBoostsTheCarAheadAndChecksTheOneBehindOnce) {
    Put(CarAt(1), 112, 0);
    Go();
    Steering().SetSteeringActiveOfCar(Player(), false);
    Player().Accelerate(1200);
    CarAt(1).Accelerate(300);
    const float speed = Player().Velocity();
    ASSERT_TRUE(RunUntil([this] { return !crashes.empty(); }, 2));

    ASSERT_EQ(crashes.size(), 1) << "both cars report the contact";
    EXPECT_EQ(crashes[0].first, &CarAt(1));
    EXPECT_EQ(crashes[0].hit, &Player());
    EXPECT_LT(crashes[0].power, 0);
    EXPECT_LT(Player().Velocity(), speed);
    EXPECT_TRUE(Player().UseCrashAccelerationCurve());
    EXPECT_TRUE(All<BoostersController>().at(0)->IsCarAffectedByBooster(CarAt(1)));
    EXPECT_EQ(All<RaceCrashParticlesView>().size(), 1);

    // The car ahead is the slower, so the power is negative, and the cap must hold that way too.
    ASSERT_GT(-crashes[0].power * config->amplitudeForCameraShakePerDeltaVelocity,
              2 * config->maxAplitudeForCameraShake);
    const SceneObject& shake = *All<RaceCameraView>().at(0)->shakePivot;
    // The shake may pass near zero in a single frame, so the widest offset over 20 frames is
    // compared with the cap.
    float widest = 0;
    for (int frame = 0; frame < 20; ++frame, Step())
        widest = std::max({widest, std::abs(shake.LocalPosition().x), std::abs(shake.LocalPosition().y)});
    EXPECT_GT(widest, 0);
    EXPECT_LE(widest, config->maxAplitudeForCameraShake);

    Player().Stop();
    Wait(2);
    EXPECT_FALSE(Player().UseCrashAccelerationCurve());
    EXPECT_EQ(Player().SidePositionTarget(), 0);
    EXPECT_EQ(All<RaceCrashParticlesView>().size(), 0);
}

TEST_F(Collisions, ASideCrashPushesTheCarsApartAndTakesTheirSteeringForAWhile) {
    SideSwipe(200);
    ASSERT_EQ(crashes.size(), 1);
    EXPECT_FALSE(Steers(Player()));
    EXPECT_TRUE(Player().UseCrashSideVelocity());
    const float playerSide = Player().SidePositionTarget();
    const float rivalSide = CarAt(1).SidePositionTarget();

    Wait(config->collisionCooldownBetweenSameCars + 0.05);
    // The player is on the left, at the lower side value, so moving apart means down for it and up
    // for the rival.
    EXPECT_LT(Player().SidePositionTarget(), playerSide - 0.02f);
    EXPECT_GT(CarAt(1).SidePositionTarget(), rivalSide + 0.02f);
    EXPECT_TRUE(Steers(Player()));
    // Go had switched this rival's steering off; the end of the cool-down turns it on all the
    // same.
    EXPECT_TRUE(Steers(CarAt(1)));
    EXPECT_FALSE(Player().UseCrashSideVelocity());
    EXPECT_EQ(crashes.size(), 1);
}

TEST_F(Collisions, TheFirstCarRicochetsOffOneThatDoesNotGiveWay) {
    config->deflectionOnHitCarOnSideCrash = 0;
    config->playerDeflectionMultiplierOnHitter = 1;
    config->neededMinDeltaSizePositionPercent = 1e-6f;
    SideSwipe(200);
    // Has to run within the cool-down, while the push is still applied frame by frame. If
    // multiplier 1 moves the target by 0.01, multiplier 3 must move it by more than 0.02.
    const auto pushInAFrame = [&](float ricochet) {
        config->ricochetCrashDeflectionMultiplier = ricochet;
        const float before = crashes[0].first->SidePositionTarget();
        Step();
        return std::abs(crashes[0].first->SidePositionTarget() - before);
    };
    EXPECT_EQ(pushInAFrame(0), 0);
    const float plain = pushInAFrame(1);
    EXPECT_GT(plain, 0);
    EXPECT_GT(pushInAFrame(3), 2 * plain);
}

TEST_F(Collisions, ALongFrameAtTheEndOfACoolDownPullsNobodyBack) {
    // The step of 0.3 outlasts this cool-down threefold. A push scaled by the time left, 0.1 - 0.3
    // = -0.2, would pull the cars back together.
    config->collisionCooldownBetweenSameCars = 0.1f;
    SideSwipe(200);
    const float rivalSide = CarAt(1).SidePositionTarget();
    StepFor(0.3);
    EXPECT_EQ(CarAt(1).SidePositionTarget(), rivalSide);
}

TEST_F(Collisions, ACarThatFinishesDuringACoolDownGetsNoSteeringBack) {
    // The finish line lies at 0.9 of the track, so the crash comes just short of it and the player
    // crosses while its steering is still off.
    SideSwipe(0.9f * TrackController::TrackLength - 4);
    FloorIt(Player());
    Wait(config->collisionCooldownBetweenSameCars + 0.05);
    ASSERT_TRUE(RaceController::IsCarAtFinishLine(Player()));
    EXPECT_FALSE(Steers(Player()));
    EXPECT_TRUE(Steers(CarAt(1)));
}

TEST_F(Collisions, NoneCountsBeforeTheStartOrAfterTheFinish) {
    Put(CarAt(1), 101, 0);
    Tap("NosPanel/NoThanks");
    Wait(2);
    // This is past the finish line at 0.9, so the rival counts as finished once the race runs.
    Put(CarAt(1), TrackController::TrackLength * 0.95f, 0);
    Go();
    Wait(3);
    ASSERT_TRUE(RaceController::IsCarAtFinishLine(CarAt(1)));
    // The cars are far apart by now, so the contact is raised by hand, once from each side.
    Player().OnTriggerEnterEvent.Raise(*Player().carCollider, *CarAt(1).carCollider);
    CarAt(1).OnTriggerEnterEvent.Raise(*CarAt(1).carCollider, *Player().carCollider);
    EXPECT_TRUE(crashes.empty());
}
