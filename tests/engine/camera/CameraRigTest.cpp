/*
 * Lets a brain drive one real camera from two virtual ones and reads the result from the real
 * camera's position, field of view and screen projection. The virtual camera with the higher
 * priority is the target, and a change of priority starts a blend from the present view. The tests
 * raise priorities, wait for part of a blend and compare the eye with points worked out by hand.
 * Follow, look-at, zoom, roll and impulses are checked through the same path.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRecomposer.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class VirtualCameras : public EngineTest {
protected:
    static Ref<VirtualCamera> AddAt(Vec3 position) {
        return SceneObject::Create("Rig").AddChild("Shot", position).Add<VirtualCamera>();
    }

    Vec3 Eye() const { return camera->Object().Position(); }

    // Must be declared before the brain, whose initializer adds itself to this camera's object.
    Ref<Camera> camera = SceneObject::Create("Camera").Add<Camera>();
    Ref<CameraBrain> brain = camera->Object().Add<CameraBrain>();
    Ref<VirtualCamera> first = AddAt({0, 0, -10});
    Ref<VirtualCamera> second = AddAt({10, 0, 0});
};

TEST_F(VirtualCameras, TheHighestPriorityIsBlendedToInTheChosenStyle) {
    using enum BlendStyle;
    // The share of the way covered at half time. HardIn, for example, is 0.5 cubed = 0.125, and
    // HardOut is its mirror image, 0.875.
    const std::pair<BlendStyle, float> halfway[] = {{Cut, 1},          {EaseInOut, 0.5f}, {EaseIn, 0.375f},
                                                    {EaseOut, 0.625f}, {HardIn, 0.125f},  {HardOut, 0.875f},
                                                    {Linear, 0.5f},    {Custom, 0.5f}};
    second->fieldOfView = 40;
    for (const auto& [style, weight] : halfway) {
        // Cuts back to the first camera at once, so that each style starts from the same view.
        brain->defaultBlend = {Cut};
        first->priority = second->priority + 1;
        Step();
        brain->defaultBlend = {style, 2};
        second->priority = first->priority + 1;
        Wait(1);
        EXPECT_NEAR(Eye().x, 10 * weight, 0.01) << static_cast<int>(style);
        // The first camera has 60 degrees and the second 40, so a weight of 0.375 gives 60 - 7.5 =
        // 52.5.
        EXPECT_NEAR(camera->fieldOfView, 60 - 20 * weight, 0.01);
        Wait(1.1);
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_THAT(Eye(), IsNear({10, 0, 0}));
    }
}

TEST_F(VirtualCameras, LosingTheCameraInMidBlendCausesNoJump) {
    Step();
    EXPECT_EQ(brain->ActiveCamera(), first);
    second->priority = 11;
    Wait(1);
    const Vec3 midway = Eye();
    // The blend loses its target, so the way back has to start from the point already reached.
    second->Object().DestroyImmediately();
    Step();
    EXPECT_THAT(Eye(), IsNear(midway, 0.01f));
    Wait(2);
    EXPECT_THAT(Eye(), IsNear({0, 0, -10}));
}

TEST_F(VirtualCameras, ABlendThatCutsInOnAnotherStartsWhereThatWasAndKeepsFollowing) {
    SceneObject& car = SceneObject::Create("Car");
    for (const auto& each : {first, second}) each->follow = each->lookAt = car;
    first->followOffset = {0, 0, -10};
    second->followOffset = {8, 0, -10};
    Step();
    second->priority = 11;
    Wait(1);
    const Vec3 midway = Eye();

    // Over 1000 seconds a single step moves the view by next to nothing, so the eye shows where
    // the new blend starts.
    brain->defaultBlend = {BlendStyle::Linear, 1000};
    first->priority = 12;
    Step();
    EXPECT_THAT(Eye(), IsNear(midway, 0.01f));
    car.SetPosition({-30, 0, 0});
    Step();
    // The interrupted blend must stay live as the starting view. A frozen copy of its position
    // would stay behind when the car moves.
    EXPECT_THAT(Eye(), IsNear(midway + car.Position(), 0.01f));
    EXPECT_NEAR(camera->WorldToScreenPoint(car.Position()).x, 540, 0.5f);
}

TEST_F(VirtualCameras, ABlendKeepsASharedSubjectInTheMiddle) {
    first->lookAt = second->lookAt = SceneObject::Create("Car");
    second->Object().SetPosition({40, 9, 0});
    Step();
    second->priority = 11;
    Wait(0.7);
    // Converting to Vec2 drops the depth. The point (540, 960) is the middle of the screen, where
    // the car at the origin must stay during the blend.
    EXPECT_THAT(Vec3(Vec2(camera->WorldToScreenPoint({})), 0), IsNear({540, 960, 0}, 0.5f));
}

TEST_F(VirtualCameras, FollowingArrivesAtOnceAndThenLags) {
    SceneObject& car = SceneObject::Create("Car");
    // The offset turns with the heading but not with the pitch: (0, 2, -5) becomes (-5, 2, 0),
    // with its height kept.
    car.Rotate({30, 90, 0});
    first->follow = car;
    first->followOffset = {0, 2, -5};
    first->followDamping = 1;
    Step();
    EXPECT_THAT(Eye(), IsNear({-5, 2, 0}));
    car.SetPosition({100, 0, 0});
    Wait(0.5);
    // The goal is x = 95, and a tenth of the 100 units is still missing after half a second, hence
    // 85. That fits a lag which shrinks to a hundredth over the one second of damping.
    EXPECT_THAT(Eye(), IsNear({85, 2, 0}, 0.01f));
}

TEST_F(VirtualCameras, ZoomRollAndImpulsesReachTheCamera) {
    const Ref<CameraRecomposer> recomposer = first->Object().Add<CameraRecomposer>();
    recomposer->zoomScale = 1.15f;
    recomposer->dutch = 90;
    first->Object().Add<ImpulseSource>()->GenerateImpulse(kUp);
    Step();
    // The default 60 degrees times 1.15.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 69);
    EXPECT_THAT(camera->Object().Right(), IsNear(kUp));
    EXPECT_GT(Eye().y, 0.1f);
    Wait(1);
    // The impulse has died away after a second and leaves no offset behind.
    EXPECT_THAT(Eye(), IsNear({0, 0, -10}));
}

}  // namespace
}  // namespace engine
