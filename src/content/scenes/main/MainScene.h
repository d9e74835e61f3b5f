#pragma once

#include "content/Prelude.h"
#include "core/screens/CanvasManager.h"

namespace merge {
class Bin;
class CarAttributes;
class CountryNameComponent;
class CreateBoxFillComponent;
class FlyingItemPanel;
class LevelCounterComponent;
class MergeGame;
class NewRaceButtonComponent;
}  // namespace merge

namespace content {

/// The main scene while it is built: where its pieces go, and what they find of each other.
///
/// A piece is a function `Add…(MainScene&)` that `BuildMainScene` calls. It wires itself to what is here already, and
/// leaves here what later pieces need. Nothing wakes until the scene is whole.
struct MainScene {
    /// Its object is the parent of every screen.
    Ref<core::CanvasManager> canvases;
    Ref<merge::MergeGame> mergeGame;

    // The merge screen's layers, bottom first. Each fills the screen.
    Ref<SceneObject> deck;
    Ref<SceneObject> hud;
    Ref<SceneObject> panels;
    Ref<SceneObject> popUps;
    Ref<SceneObject> flights;

    Ref<merge::CreateBoxFillComponent> boxSpawner;
    Ref<merge::Bin> bin;
    Ref<merge::CarAttributes> attributes;
    Ref<merge::FlyingItemPanel> flyingPart;

    Ref<merge::NewRaceButtonComponent> raceButton;
    Ref<merge::LevelCounterComponent> raceTicks;
    Ref<merge::CountryNameComponent> cityName;
    Ref<SceneObject> betterCarPopUp;

    /// Where a combo's coins fly to. Whoever adds the coin counter moves it there.
    Ref<SceneObject> coinTarget;

    /// A screen of its own beside the merge screen, which `canvases` opens by `id`. It starts hidden.
    template <class Screen>
    Ref<Screen> AddScreen(std::string name, core::CanvasID id, int sortOrder) {
        const auto screen = AddHiddenCanvas(std::move(name), sortOrder).template Add<Screen>();
        screen->canvasID = id;
        canvases->Canvases.emplace_back(screen);
        return screen;
    }

private:
    SceneObject& AddHiddenCanvas(std::string name, int sortOrder);
};

/// Builds "GameScene". A variant of it adds to what this returns.
MainScene BuildMainScene();

}  // namespace content
