/*
 * Follows the loading cover, the canvases opened by id and the alert toast through their visible
 * states. Helpers build the object trees in a hidden state, as the screens expect to find them,
 * and the tests then step or wait to fixed points and check what is shown. The toast tests share
 * one alert whose label is attached by their fixture.
 */
#include "core/LevelManager.h"
#include "core/screens/AlertCanvas.h"
#include "core/screens/CanvasManager.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

using namespace core;
using testing::SizeIs;

namespace {

using Screens = EngineTest;

SceneObject& AddHidden(SceneObject& parent, const std::string& name) {
    SceneObject& child = parent.AddChild(name);
    child.SetActive(false);
    return child;
}

Ref<LevelManager> AddLoader() {
    // Built inactive so that the canvas, the bar and the tips are assigned before the loader
    // starts.
    SceneObject& root = SceneObject::CreateInactive("LevelManager");
    const Ref<LevelManager> loader = root.Add<LevelManager>();
    loader->loaderCanvas = AddHidden(root, "Canvas");
    loader->progressBar = loader->loaderCanvas->AddChild("Bar").Add<ui::Image>();
    loader->tips = {AddHidden(*loader->loaderCanvas, "Tip")};
    root.SetActive(true);
    return loader;
}

TEST_F(Screens, TheLoaderCoversALoadUntilTheNewSceneIsAwake) {
    Ref<LevelManager> second;
    // The new scene brings a loader of its own. It has to give way to the first one, so second
    // ends up empty.
    Scenes::Define("Next", [&] { second = AddLoader(); });
    const Ref<LevelManager> loader = AddLoader();
    // One scene is defined, so index 7 does not exist: the request is refused with an error and
    // the cover stays hidden.
    loader->LoadScene(7);
    EXPECT_THAT(heard.TakeErrors(), SizeIs(1));
    EXPECT_FALSE(loader->loaderCanvas->IsActiveSelf());

    loader->LoadScene(0);
    Step(5);
    // After five steps the old, unnamed scene is still current, but the tip, and with it the
    // canvas above it, is already showing.
    EXPECT_EQ(Scenes::CurrentName(), "");
    EXPECT_TRUE(loader->tips[0]->IsActiveInHierarchy());

    Step(5);
    EXPECT_EQ(Scenes::CurrentName(), "Next");
    EXPECT_FALSE(loader->tips[0]->IsActiveSelf() || loader->loaderCanvas->IsActiveSelf());
    // The bar fills at its own pace and has hardly begun when the cover goes; it comes to rest at
    // 0.9.
    EXPECT_LT(loader->progressBar->FillAmount(), 0.1f);
    Wait(2);
    EXPECT_FLOAT_EQ(loader->progressBar->FillAmount(), 0.9f);
    EXPECT_FALSE(second);
    EXPECT_EQ(LevelManager::Instance, loader);
}

TEST_F(Screens, AScreenOpensOnlyByAnIdThatItAloneHas) {
    CanvasManager& manager = CanvasManager::Instance();
    // WinScreen is given twice and Transition not at all, so the first is ambiguous, the second is
    // unknown, and opening either throws.
    for (const CanvasID id : {CanvasID::Garage, CanvasID::WinScreen, CanvasID::WinScreen}) {
        manager.Canvases.push_back(AddHidden(manager.Object(), "Screen").Add<CanvasBase>());
        manager.Canvases.back()->canvasID = id;
    }
    EXPECT_THROW(manager.OpenCanvasById(CanvasID::WinScreen), Error);
    EXPECT_THROW(manager.OpenCanvasById(CanvasID::Transition), Error);
    // No canvas is open yet. The same call returns the garage once that has been opened.
    EXPECT_FALSE(manager.GetCanvas<CanvasBase>());

    const Ref<CanvasBase> garage = manager.Canvases[0];
    manager.OpenCanvasById(CanvasID::Garage);
    EXPECT_TRUE(garage->isOpen);
    EXPECT_EQ(manager.GetCanvas<CanvasBase>(), garage);
    garage->CloseYourSelf();
    EXPECT_FALSE(garage->isOpen || garage->Object().IsActiveSelf());
}

class Toast : public EngineTest {
protected:
    Toast() { alert.alertText = toast.Add<ui::Label>(); }

    // Declared before toast, because toast is created under this object and members are
    // initialised in the order of declaration.
    AlertCanvas& alert = AlertCanvas::Instance();
    SceneObject& toast = AddHidden(alert.Object(), "Toast");
};

TEST_F(Toast, ASecondMessageKeepsTheTimingOfTheFirst) {
    alert.OpenAlert("One");
    Wait(1);
    alert.OpenAlert("Two");
    EXPECT_EQ(alert.alertText->Text(), "Two");
    EXPECT_EQ(toast.LocalScale().x, 1);
    // Now 1.35 seconds after the first message. At 1.45 the toast is gone, whereas one restarted
    // by the second message would still be up after 0.45, as the next test shows for 0.5.
    Wait(0.35);
    EXPECT_TRUE(toast.IsActiveSelf());
    Wait(0.1);
    EXPECT_FALSE(toast.IsActiveSelf());
}

TEST_F(Toast, ItLeavesTheScreenWhenClosedOrKilled) {
    alert.OpenAlert("One");
    Wait(0.5);
    alert.CloseAlertImmediately();
    EXPECT_FALSE(toast.IsActiveSelf());

    alert.OpenAlert("Two");
    Wait(0.5);
    EXPECT_TRUE(toast.IsActiveSelf());
    // Killing the tweens cuts the animation off midway, and the toast must still be hidden one
    // step later instead of staying on the screen.
    tween::KillAll();
    Step();
    EXPECT_FALSE(toast.IsActiveSelf());
}

}  // namespace
