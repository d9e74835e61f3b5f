/*
 * Exercises the sample code: a kart that breaks a window and drifts, debug arrows, a range
 * conversion and two small record types. The kart tests play in a scene of their own and send raw
 * keys, which stay down until they are released. The arrow test needs the engine but no game, and
 * reads the rays that are shown after a step. The last two tests call plain functions and need
 * neither.
 */
#include "engine/input/InputQueue.h"
#include "engine/render/DebugRays.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "legacy/records/GameData.h"
#include "legacy/records/WaitingRoom.h"
#include "legacy/samples/ExtensionMethods.h"
#include "legacy/samples/GismosUtilities.h"
#include "legacy/samples/KartController.h"
#include "legacy/samples/Window.h"
#include "play/PlayTest.h"
#include "support/EngineTest.h"

namespace legacy {
namespace {

class KartYard : public PlayTest {
protected:
    KartYard() {
        options.scene = "KartScene";
        // The options are set before Start, which brings up the scene that uses them.
        options.engine.debugKeys = true;
        Start({});
        kart = Scenes::Find<KartController>();
    }

    static void Hold(Key key) { InputQueue::Current().KeyDown(key); }
    static void Release(Key key) { InputQueue::Current().KeyUp(key); }
    // Gives a signed angle, so a turn of 30 degrees to the left reads as -30 and not as 330.
    static float YawOf(const SceneObject& object) { return DeltaAngle(0, EulerAngles(object.LocalRotation()).y); }

    Ref<KartController> kart;
};

TEST_F(KartYard, TheKartDrivesThroughAWindowWhichShattersOnce) {
    const Ref<Window> window = Scenes::Find<Window>();
    FingerDown({540, 900});
    ASSERT_TRUE(RunUntil([&] { return window->isPlayed; }, 3));
    EXPECT_THAT(kart->Object().Position(), IsNear(window->Object().Position(), 1.5f));
    // The pane vanishes at the hit while its object stays active for about a second, which leaves
    // the shards time to fly.
    EXPECT_FALSE(window->Object().Get<MeshRenderer>()->IsEnabled());

    Wait(0.2);
    const int shards = window->prtcl->ParticleCount();
    EXPECT_GT(shards, 0);
    // A second trigger must not burst again: the number of shards stays as it was.
    window->Trigger();
    Wait(0.2);
    EXPECT_EQ(window->prtcl->ParticleCount(), shards);
    Wait(0.7);
    EXPECT_FALSE(window->Object().IsActiveSelf());
}

TEST_F(KartYard, ADriftNeedsATurnClimbsThreeStagesAndEndsWithTheButton) {
    Hold(Key::LeftCtrl);
    // Space without a direction held must not start a drift, so no power builds up.
    PressKey("Space", 0.2);
    EXPECT_EQ(kart->driftPower, 0);

    for (const auto& [key, direction] : {std::pair{Key::Right, 1}, {Key::Left, -1}}) {
        SCOPED_TRACE(direction);
        // Measured afresh for each direction, because the second turn begins where the first one
        // left the kart.
        const float heading = YawOf(kart->Object());
        Hold(key);
        Wait(0.5);
        // Multiplying by the direction lets one check serve both sides: a left turn of -15 degrees
        // becomes 15, which is above 10.
        EXPECT_GT(DeltaAngle(heading, YawOf(kart->Object())) * direction, 10);

        Hold(Key::Space);
        for (const int stage : {1, 2, 3}) {
            // Each further 52 frames of drifting must bring the next stage, with the keys held
            // throughout.
            Step(52);
            EXPECT_EQ(kart->driftMode, stage);
        }
        EXPECT_EQ(kart->driftDirection, direction);
        EXPECT_NEAR(YawOf(*kart->kartModel->Parent()), 30 * direction, 0.1);
        EXPECT_TRUE(kart->primaryParticles[0]->IsPlaying());

        Release(Key::Space);
        Release(key);
        // Leaves the model time to swing back and the kart to come down before both are measured.
        Wait(1.5);
        EXPECT_FALSE(kart->drifting);
        EXPECT_EQ(kart->driftMode, 0);
        EXPECT_NEAR(YawOf(*kart->kartModel->Parent()), 0, 0.1);
        EXPECT_NEAR(kart->Object().Position().y, 0, 0.1);
    }
}

using DebugArrow = EngineTest;

TEST_F(DebugArrow, HasAShaftAndFourHeadRaysForOneFrame) {
    const Color red{1, 0, 0, 1};
    // A reference to the live list, so each Step changes what the checks below see.
    const std::vector<DebugRays::Ray>& rays = DebugRays::Current().Shown();
    GismosUtilities::DrawArrow(false, kUp, kRight * 3.0f, red);
    GismosUtilities::DrawArrow(true, kUp, kRight * 3.0f, red);
    Step();
    // One arrow is a shaft and four head rays. Two were drawn, so ten rays would mean that the
    // gizmo was shown too.
    ASSERT_EQ(rays.size(), 5u) << "gizmos are hidden at first";
    EXPECT_EQ(rays[0].color, kWhite);
    Vec3 sum;
    for (std::size_t head = 1; head < rays.size(); ++head) {
        EXPECT_THAT(rays[head].origin, IsNear({3, 1, 0}));
        EXPECT_NEAR(Angle(rays[head].direction, -kRight), 20, 0.01);
        EXPECT_EQ(rays[head].color, red);
        sum += rays[head].direction;
    }
    // The four head rays spread evenly round the shaft, so their sideways parts cancel. What
    // remains points back along it with length 4 * cos(20°), about 3.76.
    EXPECT_THAT(sum, IsNear(-kRight * 4.0f * std::cos(20 * kDegToRad)));

    DebugRays::Current().showsGizmos = true;
    GismosUtilities::DrawArrow(true, {}, kUp, red);
    Step();
    ASSERT_EQ(rays.size(), 5u);
    EXPECT_EQ(rays[0].color, red);
    Step();
    EXPECT_THAT(Scenes::FindAll<MeshRenderer>(), testing::IsEmpty());
}

TEST(Remap, CarriesAValueBetweenRanges) {
    EXPECT_EQ(ExtensionMethods::Remap(0, -1, 1, 0, 2), 1);
    // The output range may run downwards: the top of the input range gives the end of the output
    // range, here 0.5.
    EXPECT_EQ(ExtensionMethods::Remap(1, -1, 1, 2, 0.5f), 0.5f);
    // Values outside the input range are carried on and not clamped: (3 + 1) / 2 * 2 = 4.
    EXPECT_EQ(ExtensionMethods::Remap(3, -1, 1, 0, 2), 4);
}

TEST(UnusedRecords, KnowTheirDaysAndRooms) {
    EXPECT_TRUE(GameData().CheckOpenTool(13));
    EXPECT_FALSE(GameData().CheckOpenTool(11));
    EXPECT_TRUE(GameData().CheckOpenRatio(4));

    WaitingRoom rooms;
    rooms.UpgradeWall(WaitingRoom::Room::CareRoom);
    // A room numbered 3 changes none of the four levels, so the single 1 below comes from the call
    // before.
    rooms.UpgradeWall(static_cast<WaitingRoom::Room>(3));
    EXPECT_THAT((std::array{rooms.WRWallLevel, rooms.RRWallLevel, rooms.CRWallLevel, rooms.CRCouchLevel}),
                testing::ElementsAre(0, 0, 1, 0));
}

}  // namespace
}  // namespace legacy
