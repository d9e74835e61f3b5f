/*
 * Checks how the manager picks the active camera by priority: the open one has 11 and the others
 * 10. Cameras are addressed by object name, both the three children of the rig and those added
 * later. Tests open, alternate or add cameras and then read the priorities, the brain's blend or
 * the map of names.
 */
#include "merge/road/CameraManager.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRecomposer.h"
#include "engine/camera/VirtualCamera.h"
#include "support/EngineTest.h"

namespace merge {
namespace {

using testing::ElementsAre;

class CameraDirector : public EngineTest {
protected:
    CameraDirector() {
        SceneObject& rig = SceneObject::Create("Cameras");
        rig.Add<Camera>();
        director = rig.Add<CameraManager>();
        director->Brain = rig.Add<CameraBrain>();
        for (const char* name : {"A", "B", "C"}) rig.AddChild(name).Add<VirtualCamera>();
        // Nothing here hands the cameras to the manager: it has them in its list once this step is
        // done.
        Step();
    }

    std::vector<int> Priorities() const {
        std::vector<int> priorities;
        for (const StructCam& camera : director->CamsList) priorities.push_back(camera.Value->priority);
        return priorities;
    }

    Ref<CameraManager> director;
};

TEST_F(CameraDirector, OpeningRaisesOneCameraAndAnUnknownNameChangesNothing) {
    director->OpenCamera("B", 2, CameraEaseStates::EaseOut);
    director->OpenCamera("Nowhere", 5, CameraEaseStates::Linear);
    director->OpenCamera("Nowhere");

    // Both calls with the unknown name log an error, and the blend keeps the 2 s and EaseOut of
    // the call that worked.
    EXPECT_EQ(heard.TakeErrors().size(), 2u);
    EXPECT_THAT(Priorities(), ElementsAre(10, 11, 10));
    EXPECT_EQ(director->ActiveCam, director->Cams["B"]);
    EXPECT_EQ(director->Brain->defaultBlend.time, 2);
    EXPECT_EQ(director->Brain->defaultBlend.style, BlendStyle::EaseOut);
}

TEST_F(CameraDirector, DriftsBackAndForthUntilCancelled) {
    director->SequencedCameraBlend("A", 1, "B", 2, 1, CameraEaseStates::EaseIn);
    Wait(0.5);
    // Sampled at 0.5, 2.5 and 3.5 s, the raised camera is A, then B, then A again.
    EXPECT_THAT(Priorities(), ElementsAre(11, 10, 10));
    Wait(2);
    EXPECT_THAT(Priorities(), ElementsAre(10, 11, 10));
    Wait(1);
    EXPECT_THAT(Priorities(), ElementsAre(11, 10, 10));

    director->CencelSequencedCameraBlend("C", 1, CameraEaseStates::Cut);
    // The wait is longer than the whole round seen above, so a sequence still running would have
    // taken over from C.
    Wait(4);
    EXPECT_THAT(Priorities(), ElementsAre(10, 10, 11));
}

TEST_F(CameraDirector, TakesCamerasFromElsewhereUnlessTheNameIsTaken) {
    const auto twin = SceneObject::Create("A").Add<VirtualCamera>();
    const auto chase = SceneObject::Create("Chase").Add<VirtualCamera>();
    const auto lens = chase->Object().Add<CameraRecomposer>();
    director->AddCameraOutSource(twin);
    director->AddCameraOutSource(chase);
    // The rig's own A was there first and keeps the name.
    EXPECT_NE(director->Cams["A"], twin);

    // The zoom acts on the open camera, so Chase has to be opened before it.
    director->OpenCamera("Chase", 0, CameraEaseStates::Cut);
    director->ZoomOutCamera(2, 1);
    Wait(0.5);
    // Halfway through, the zoom from 1 to 2 has covered 1 - 0.5 * 0.5 * 0.5 = 0.875 of its way, as
    // it slows towards the end.
    EXPECT_NEAR(lens->zoomScale, 1.875f, 0.02f);

    director->DeleteCamera(chase);
    EXPECT_FALSE(director->Cams.contains("Chase"));
}

}  // namespace
}  // namespace merge
