/*
 * Drives the player's car by touch or through the pilot and checks that its body, wheels, effects
 * and camera match what the car is doing. A test starts a race, lets time pass under some input,
 * then reads directions, heights or playing effects. Directions of single parts are first turned
 * into the frame of the car's view, so that steering, pitch and lean are measured apart from the
 * slope of the road and the drift.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scenes.h"
#include "play/race/RaceTest.h"
#include "race/camera/RaceCameraController.h"
#include "race/camera/RaceCameraView.h"
#include "race/car/RaceCarView.h"

namespace race {
namespace {

constexpr int kGentleRace = 0;
// Races count from zero and track ids from one, so 11 is the track with id 12.
constexpr int kHillyRace = 11;

/// What the player sees of their own car.
class CarLooks : public RaceTest {
protected:
    static SceneObject& Part(const std::string& name) { return *Player().Object().Find(name); }
    static bool Shows(const std::string& effect) { return Part(effect).Get<ParticleSystem>()->IsPlaying(); }

    /// A direction of one of the car's parts, as seen from the car's drifting frame.
    static Vec3 SeenFromCar(Vec3 direction) {
        // Undoing the view's rotation leaves x to the car's right, y up and z ahead. A part in
        // line with the view has a forward of (0, 0, 1), so a positive y means a raised nose.
        return glm::inverse(Player().view->transformCached->Rotation()) * direction;
    }
};

TEST_F(CarLooks, TheBodyAndTheLightsFollowThePedals) {
    StartRace(ReadyToRace(kGentleRace));
    const SceneObject& shell = Part("Shell");
    const auto trail = Part("LightTrail").Get<TrailRenderer>();

    FingerDown({540, 500});
    Wait(0.5);
    EXPECT_GT(SeenFromCar(shell.Forward()).y, 0.01f) << "the nose lifts";
    EXPECT_FALSE(Shows("BrakeLights") || Shows("Wind") || trail->emitting);

    ASSERT_TRUE(RunUntil([] { return Player().VelocityNormalized() > 0.95f; }, 10));
    EXPECT_TRUE(Shows("Wind") && trail->emitting);

    FingerUp();
    Wait(1.2);
    EXPECT_LT(SeenFromCar(shell.Forward()).y, -0.01f) << "the nose dips";
    EXPECT_TRUE(Shows("BrakeLights"));
    EXPECT_FALSE(Shows("Wind") || trail->emitting);

    Wait(4);
    EXPECT_EQ(Player().Velocity(), 0);
    EXPECT_FALSE(Shows("BrakeLights"));
}

TEST_F(CarLooks, ASwerveSwingsTheNoseAndTheFrontWheelsIntoItAndLeansTheBodyOut) {
    for (const float side : {-1.0f, 1.0f}) {
        StartRace(ReadyToRace(kGentleRace));
        FingerDown({540, 500});
        Wait(0.6);
        FingerMove({540 + side * 150, 500});
        Wait(0.2);

        EXPECT_GT(side * glm::dot(Player().view->transformCached->Forward(), Player().Object().Right()), 0.05f);
        // Steering right turns a wheel's right side backwards: at 10 degrees its z is about -0.17.
        // Multiplying by side folds the left swerve, where z is positive, into the same check.
        EXPECT_LT(side * SeenFromCar(Part("WheelLF").Find("Steer")->Right()).z, -0.05f);
        EXPECT_NEAR(SeenFromCar(Part("WheelLB").Find("Steer")->Right()).z, 0, 1e-4);
        EXPECT_LT(side * SeenFromCar(Part("Shell").Up()).x, -0.01f);
    }
}

TEST_F(CarLooks, AJumpLiftsTheCarAndTheCameraAndEndsInDustAndAShake) {
    StartRace(ReadyToRace(kHillyRace));
    const auto camera = Scenes::Find<RaceCameraController>();
    const SceneObject& lifted = *Player().view->transformCached;
    // Stays 0 unless OnLanded fires, so the check after the landing also proves that the event
    // came.
    float impact = 0;
    Player().OnLanded.Add([&](float power) { impact = power; });

    FingerDown({540, 500});
    ASSERT_TRUE(RunUntil([&] { return lifted.LocalPosition().y > 1.5f; }, 30));
    EXPECT_EQ(camera->CurrentBehaviourId(), "Airborne");
    EXPECT_TRUE(Shows("AirWisps"));
    const Vec3 steady = camera->_cameraView->shakePivot->LocalPosition();

    ASSERT_TRUE(RunUntil([] { return !Player().IsAirborne(); }, 5));
    ASSERT_GE(impact, 0.7f);
    EXPECT_EQ(lifted.LocalPosition().y, 0);
    EXPECT_EQ(camera->CurrentBehaviourId(), "Racing");
    EXPECT_TRUE(Shows("LandingDust") && Shows("LandingSparks"));
    EXPECT_FALSE(Shows("AirWisps"));
    EXPECT_NE(camera->_cameraView->shakePivot->LocalPosition(), steady);
}

TEST_F(CarLooks, TheHeadlightsFlashOnlyAfterTheFinish) {
    StartRace(ReadyToRace(kGentleRace));
    const auto isLit = [] { return Shows("FrontLights"); };
    pilot.DriveUntil(isLit);
    EXPECT_NE(pilot.Place(), 0);

    Wait(1.4);
    EXPECT_FALSE(isLit());
    // Measured from the first flash, the next one must come between 1.4 and 2.6 s.
    EXPECT_TRUE(RunUntil(isLit, 1.2));
}

}  // namespace
}  // namespace race
