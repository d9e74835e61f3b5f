/*
 * Makes the control usable only while the current scene is GameScene, tested at creation and again
 * after each scene load.
 */
#include "debug/menu/MainSceneOnly.h"

#include "engine/scene/Scenes.h"

namespace debug {
namespace {

constexpr const char* kMainScene = "GameScene";

}  // namespace

void MainSceneOnly::OnCreate() {
    Scenes::OnLoaded.Add(this, [this](const std::string&) { Refresh(); });
    Refresh();
}

void MainSceneOnly::Refresh() {
    Object().Get<ui::Control>()->SetInteractable(Scenes::CurrentName() == kMainScene);
}

}  // namespace debug
