/*
 * Drives the player's car along the course by finger and checks the cars' looks, steering, speed,
 * pick-ups, rockets, obstacles and jumps. Tests of looks enter a race with rivals; those of
 * driving start alone, so that nobody else disturbs the measured speeds and places. Cars are put
 * at a distance along the track or driven towards a named piece until a condition holds, and the
 * state is read from the car itself.
 */
#include "engine/camera/Camera.h"
#include "engine/render/DebugRays.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "legacy/race/cars/CarSO.h"
#include "legacy/race/cars/DamageTrigger.h"
#include "legacy/race/cars/EnemyBuilder.h"
#include "legacy/race/cars/RacePlayerBuilder.h"
#include "legacy/race/flow/CameraRecomposerChanger.h"
#include "legacy/race/track/HitableObjectChild.h"
#include "legacy/race/track/HitableObjectParent.h"
#include "legacy/race/track/PowerUpCollectable.h"
#include "legacy/race/track/RocketBehaviour.h"
#include "play/legacy/OlderRaceFixture.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace legacy;
namespace course = content::course;

class OlderRaceDriving : public OlderRaceFixture {
protected:
    /// Drives through the first piece of that name.
    void DrivePast(const std::string& piece, float beyond) {
        // Worked out once before driving, so the goal stays put even if the piece is knocked away
        // on contact.
        const float end = DistanceOf(*manager->Object().Find(piece)) + beyond;
        DriveAt(piece, [&] { return DistanceOf(player->Object()) > end; });
    }
};

TEST_F(OlderRaceDriving, ThePlayersCarWearsTheSavedPartsAndLooks) {
    Start({.board = {{0, Body, 7}, {1, Tires, 4}, {2, Engine, 2}},
           .patch = R"({"ObservableCarData": {"selectedColorIndex": 2, "selectedStickerIndex": 3}})"});
    Enter();
    const RacePlayerBuilder& look = *player->playerBuilder;
    // The indices come from the saved data: body level 7 must wear the material of colour 2, and
    // each of the four wheels must be the child at index 4, the level of the tires.
    EXPECT_EQ(At(look.bodyList, 7)->GetInChildren<MeshRenderer>()->SharedMaterial(), At(look.carMats, 2));
    EXPECT_TRUE(At(look.stickers, 3)->IsActiveInHierarchy());
    ASSERT_EQ(Count(player->selectedTiers), 4);
    for (const auto& wheel : player->selectedTiers) EXPECT_TRUE(wheel->IsActiveSelf() && wheel->SiblingIndex() == 4);
}

TEST_F(OlderRaceDriving, ARivalIsPaintedOnlyInTheSlotsOfItsProfile) {
    Start({});
    Enter();
    EnemyBuilder& look = *Rivals().front()->enemyBuilder;
    const auto profile = look.enemies.front();
    const MaterialPtr paint = Material::Create({.name = "Paint"});
    profile->carColors = {paint};
    // With a single profile left, Init can pick no other, and its only colour is the test's own
    // paint.
    look.enemies = {profile};
    // An empty list of slots must leave the body's material alone; naming slot 0 must put the
    // paint there. The order matters, as a body painted first would still wear the paint.
    for (const std::vector<int>& slots : {std::vector<int>{}, {0}}) {
        profile->bodyMaterialIndex = slots;
        look.Init();
        const auto body = At(look.bodyList, profile->bodyLevel)->GetInChildren<MeshRenderer>(Search::IncludeInactive);
        EXPECT_EQ(body->SharedMaterial() == paint, !slots.empty());
    }
}

TEST_F(OlderRaceDriving, TheGroundProbesShowOnlyWithGizmos) {
    StartAlone();
    EXPECT_THAT(DebugRays::Current().Shown(), testing::IsEmpty());
    // The rays are shown from the next frame on, hence the step before they are read.
    DebugRays::Current().showsGizmos = true;
    Step();
    ASSERT_FALSE(DebugRays::Current().Shown().empty());
    EXPECT_THAT(DebugRays::Current().Shown().front().direction, IsNear(-kUp * player->rayLenght));
}

TEST_F(OlderRaceDriving, HoldingSpeedsUpAndTheJoystickSteers) {
    StartAlone();
    FingerDown(kFinger);
    Wait(1);
    EXPECT_NEAR(player->currentSpeed, 100, 4);
    for (const float way : {1, -1}) {
        const float before = SideOf(player->Object());
        FingerMove(kFinger + Vec2(way * kFullLock, 0));
        Wait(0.8);
        // Multiplying by the direction makes a move to either side positive, so one check serves
        // for right and left.
        EXPECT_GT((SideOf(player->Object()) - before) * way, 2);
    }
    FingerMove(kFinger);
    Wait(1);
    // An exact match, as the speed is held at its maximum once reached. The checks taken while it
    // is still changing allow a margin of 4.
    EXPECT_EQ(player->currentSpeed, player->maxSpeed);

    FingerUp();
    Wait(1);
    EXPECT_NEAR(player->currentSpeed, player->maxSpeed - 70, 4);
    Wait(4);
    EXPECT_EQ(player->currentSpeed, 0);
    EXPECT_LT(PlayerSpeed(), 1);
}

TEST_F(OlderRaceDriving, NosHoldsItsSpeedForThreeSecondsAndWidensTheView) {
    StartAlone();
    DriveAt("NosPickUp", [this] { return player->isNOSActive; });
    const auto lens = player->cameraRecomposerChanger->cameraRecomposer;
    Wait(1);
    Tap("NosButton");
    EXPECT_EQ(player->currentSpeed, 350) << "with the screen let go";
    EXPECT_GT(lens->zoomScale, 1.1f);

    // The first NOS has run for 1 second when the button is tapped. Ending within another 2.1
    // seconds fits one span of 3 seconds counted from the pick-up; a restarted span would last
    // until 4.
    ASSERT_TRUE(RunUntil([this] { return !player->isNOSActive; }, 2.1)) << "a second NOS adds no time";
    EXPECT_NEAR(player->currentSpeed, player->maxSpeed, 2);
    // The view narrows again more slowly than the boost ends, so its zoom gets time of its own.
    Wait(1.5);
    EXPECT_FLOAT_EQ(lens->zoomScale, 1);

    Tap("NosButton");
    EXPECT_TRUE(player->isNOSActive);
}

TEST_F(OlderRaceDriving, TheShieldKeepsOffBadFieldsOnly) {
    const struct {
        const char* field;
        bool isShielded;
        float slowest, fastest;
    } cases[] = {{"SlowField", false, 15, 40},
                 {"SlowField", true, 50, 58},
                 {"SpeedField", false, 70, 100},
                 {"SpeedField", true, 70, 100}};
    StartAlone();
    for (const auto& c : cases) {
        if (c.isShielded) {
            // The pick-up is used up by the first shielded case and has to be made ready and
            // visible again for the second.
            manager->Object().Find("ShieldPickUp")->Get<PowerUpCollectable>()->isActive = true;
            manager->Object().Find("ShieldPickUp")->SetActive(true);
            DriveAt("ShieldPickUp", [this] { return player->isShieldActive; });
        }
        DrivePast(c.field, 5);
        EXPECT_THAT(PlayerSpeed(), testing::AllOf(testing::Gt(c.slowest), testing::Lt(c.fastest)))
            << c.field << (c.isShielded ? " with a shield" : "");
        // The shield must run out before the next case, or the unshielded drive through the speed
        // field would start with one.
        ASSERT_TRUE(RunUntil([this] { return !player->isShieldActive; }, 3));
    }
}

TEST_F(OlderRaceDriving, ARocketSpinsTheCarAheadWhichThenHasItsHeadingBack) {
    options.engine.debugKeys = true;
    StartAlone();
    Step(2);
    PressKey("Q");
    EXPECT_FALSE(Scenes::Find<RocketBehaviour>()) << "the leader has nobody to fire at";

    const auto rivals = Rivals();
    const auto ahead = At(rivals, 0), leader = At(rivals, 1);
    // The nearer car stands at 400 and the leader at 700, both in front of the player, which shows
    // that the rocket picks the next car and not the first in the race.
    Put(*ahead, 400);
    Put(*leader, 700);
    ahead->StartRace();
    leader->StartRace();
    DriveAt("RocketPickUp", [&] { return ahead->isAttacked; });
    Wait(0.15);
    // The cars head along -kForward, so an angle above 45 degrees means the car is well into its
    // spin.
    EXPECT_GT(Angle(ahead->Object().Forward(), -kForward), 45);
    EXPECT_FALSE(leader->isAttacked || Scenes::Find<RocketBehaviour>());

    ahead->Attacked();  // in the middle of the spin
    Wait(1.9);
    // The second hit starts the time anew. Counted from the first, 0.15 + 1.9 = 2.05 seconds have
    // passed, yet the car is still spinning; it stops between 1.9 and 2.1 seconds after the
    // second. The heading it gets back must be the one from before the first hit, not the one it
    // had in mid-spin.
    ASSERT_TRUE(ahead->isAttacked);
    ASSERT_TRUE(RunUntil([&] { return !ahead->isAttacked; }, 0.2));
    EXPECT_LT(Angle(ahead->Object().Forward(), -kForward), 0.1f);
    EXPECT_LT(ahead->currentSpeed, 5);
}

TEST_F(OlderRaceDriving, KnockedPiecesFlyAreCountedAndReturnWhenTheirGroupIsDisabled) {
    StartAlone();
    SceneObject& cones = *manager->Object().Find("Cones");
    SceneObject& middle = cones.Child(1);
    // Noted before the drive, as both the flight and the return are measured from it.
    const Vec3 home = middle.Position();
    DrivePast("Cones", 10);
    EXPECT_GT(glm::distance(middle.Position(), home), 5);
    EXPECT_GT(player->motorRigidBody->Object().Get<DamageTrigger>()->_collisionsWithObstaclesAmount, 0);
    const SceneObject& hits = *cones.Get<HitableObjectParent>()->particleTransform;
    EXPECT_GT(hits.Child(0).Get<ParticleSystem>()->ParticleCount(), 0);

    // Takes the car away first, so it doesn't stand among the cones when they come back.
    Put(*player, 100);
    // Disabling the group is what sends the pieces home. The wait after it also lets the hit
    // particles go, leaving their parent empty.
    cones.SetActive(false);
    cones.SetActive(true);
    Wait(3.1);
    EXPECT_LT(glm::distance(middle.Position(), home), 0.1f);
    EXPECT_EQ(hits.ChildCount(), 0);
}

TEST_F(OlderRaceDriving, ABurstBalloonThrowsConfettiOverTheViewForFourSeconds) {
    StartAlone();
    const auto balloons = manager->Object().Find("Balloons")->Get<HitableObjectParent>();
    // The confetti has a camera of its own, which lies on the main camera's stack only while it is
    // shown.
    const auto isOverTheView = [&] { return std::ranges::count(Camera::Main()->stack, balloons->stackCam) > 0; };
    DriveAt("Balloons", isOverTheView);
    // Only the balloon that was hit disappears; another of the same group stays.
    EXPECT_FALSE(At(balloons->childObjects, 2)->Object().IsActiveSelf());
    EXPECT_TRUE(At(balloons->childObjects, 0)->Object().IsActiveSelf());
    Wait(4.1);
    EXPECT_FALSE(isOverTheView());
}

TEST_F(OlderRaceDriving, ACarJumpsTheCrestAndOneThatFallsOffTheCausewayIsPutBack) {
    StartAlone();
    Put(*player, 380);
    // Two drives in a row catch the take-off, near 520, and then the landing, which is when the
    // dust plays.
    DriveUntil([this] { return !player->isGrounded; });
    EXPECT_NEAR(DistanceOf(player->Object()), 520, 20);
    DriveUntil([this] { return player->isGrounded; });
    EXPECT_TRUE(player->groundSmashParticle->IsPlaying());

    Put(*player, course::kCausewayFrom + 10);
    DriveUntil([this] { return player->Object().Position().y < -5; }, /*side=*/20);
    // Read while the car is still falling, because putting it back changes its distance. It
    // returns about 10 behind this point and on the middle lane.
    const float fellAt = DistanceOf(player->Object());
    ASSERT_TRUE(RunUntil([this] { return player->Object().Position().y > 0; }, 1));
    EXPECT_NEAR(SideOf(player->Object()), 0, 2.4f) << "in the middle lane, still sliding";
    EXPECT_NEAR(DistanceOf(player->Object()), fellAt - 10, 12);

    // Drives on to the far end to show that the car can be driven again after being put back.
    DriveUntil([this] { return DistanceOf(player->Object()) > course::kCausewayTo; });
    EXPECT_TRUE(player->isGrounded);
}

}  // namespace
