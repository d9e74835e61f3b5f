/*
 * Switches hints on by their index, some with a pulse, and any pointer press hides them all.
 */
#include "legacy/tutorial/TutorialManager.h"

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace legacy {

void TutorialManager::OnUpdate() {
    if (!Input::WasPointerPressed()) return;
    isTutorialOpened = false;
    for (const Ref<SceneObject>& hint : TuttorialObjects) {
        // A pulse loops for ever, so it has to be killed here and would not end by itself.
        tween::KillOwnedBy(hint);
        hint->SetActive(false);
    }
}

bool TutorialManager::Show(int hint) {
    if (!isActive) return false;
    isTutorialOpened = true;
    At(TuttorialObjects, hint)->SetActive(true);
    return true;
}

void TutorialManager::ShowPulsing(int hint, float scale) {
    if (Show(hint)) tween::Scale(At(TuttorialObjects, hint), scale, 0.8f).Loops(tween::kForever, tween::Loop::Yoyo);
}

}  // namespace legacy
