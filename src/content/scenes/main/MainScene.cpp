/*
 * Assembles the main scene from its pieces. BuildCanvases creates the canvas manager, the merge
 * screen and its layers, and the functions called after it fill these in, handing references on
 * through one MainScene value. Their order matters, since a piece can use only what earlier ones
 * have left there.
 */
#include "content/scenes/main/MainScene.h"

#include "content/scenes/main/BoardPieces.h"
#include "content/scenes/main/MainLayout.h"
#include "content/scenes/main/garage/GarageScene.h"
#include "content/scenes/main/hud/HudPieces.h"
#include "content/scenes/main/popups/PopUpPieces.h"
#include "content/scenes/race/RaceSwitch.h"
#include "content/templates/Feedback.h"
#include "content/templates/LeaderboardTemplate.h"
#include "content/widgets/Basics.h"
#include "merge/board/MergeGame.h"
#include "merge/garage/CarControl.h"

namespace content {
namespace {

namespace order = main_layout::order;

/// Opens the merge screen when the scene starts.
class MergeScreenOpener final : public Component {
    // This waits for the start because screens are still being registered with the manager while
    // the scene is built.
    void OnStart() override { core::CanvasManager::Instance().OpenCanvasById(core::CanvasID::MergeScreen); }
};

MainScene BuildCanvases() {
    MainScene scene;
    SceneObject& root = widgets::Screen("Screens");
    scene.canvases = root.Add<core::CanvasManager>();
    root.Add<MergeScreenOpener>();

    scene.mergeGame = scene.AddScreen<merge::MergeGame>("MergeScreen", core::CanvasID::MergeScreen, order::Deck);
    SceneObject& screen = scene.mergeGame->Object();
    // AddScreen leaves each screen hidden, so the merge screen has to be switched on again.
    screen.SetActive(true);
    // The deck is a plain group on the merge screen's own canvas; the layers below are canvases
    // with sort orders of their own.
    scene.deck = widgets::Group(screen, "Deck");
    scene.hud = widgets::Screen(screen, "Hud", order::Hud);
    scene.panels = widgets::Screen(screen, "Panels", order::Panels);
    scene.popUps = widgets::Screen(screen, "PopUps", order::PopUps);
    scene.flights = widgets::Screen(screen, "Flights", order::Flights);
    return scene;
}

}  // namespace

SceneObject& MainScene::AddHiddenCanvas(std::string name, int sortOrder) {
    SceneObject& canvas = widgets::Screen(canvases->Object(), std::move(name), sortOrder);
    canvas.SetActive(false);
    return canvas;
}

MainScene BuildMainScene() {
    MainScene scene = BuildCanvases();
    // The road comes early because it supplies the car for ConnectCar, and the garage needs it
    // later.
    const RoadScene road = AddRoadScene();
    AddMergeBoard(scene);
    AddBin(scene);
    AddAttributePanel(scene);
    AddFlights(scene);
    ConnectCar(scene, *road.car);
    AddPopUps(scene);
    AddUpgrades(scene);
    AddHud(scene);
    AddGarageScene(scene, road);
    AddSettingsScreen(scene);
    AddTransitionScreen(scene);
    AddTapToStartScreen(scene);
    AddLeaderboard();
    AddRaceInitializer();
    AddFeedback();
    return scene;
}

}  // namespace content
