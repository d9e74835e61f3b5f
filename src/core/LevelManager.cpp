/*
 * Loads a scene behind a progress bar: LoadScene polls the load and sets a target, and OnUpdate
 * moves the bar towards it.
 */
#include "core/LevelManager.h"

#include "engine/scene/Scenes.h"

namespace core {

namespace {

/// Where a load stops while its activation is held.
constexpr float kLoadedProgress = 0.9f;

}  // namespace

void LevelManager::OnCreate() {
    // A later instance, such as one in a scene loaded again, removes itself and leaves the first
    // in charge.
    if (Instance) {
        Object().Destroy();
        return;
    }
    Instance = this;
    Object().KeepAcrossLoads();
}

Routine LevelManager::LoadScene(int sceneIndex) {
    _target = 0;
    progressBar->SetFillAmount(0);
    const std::shared_ptr<SceneLoad> load = Scenes::Load(sceneIndex);
    // Held back so that the new scene cannot take over before the loop below ends.
    load->allowSceneActivation = false;

    loaderCanvas->SetActive(true);
    const Ref<SceneObject> tip = Random::Pick(tips);
    tip->SetActive(true);

    do {
        co_await RealTime(100ms);
        _target = load->progress;
    } while (load->progress < kLoadedProgress);

    load->allowSceneActivation = true;
    load->completed.Add(this, [this, tip] {
        tip->SetActive(false);
        loaderCanvas->SetActive(false);
    });
}

void LevelManager::OnUpdate() {
    // Moves by at most 1 a second, so a jump from 0 to 0.9 takes 0.9 seconds to show.
    progressBar->SetFillAmount(MoveTowards(progressBar->FillAmount(), _target, Time::Delta()));
}

}  // namespace core
