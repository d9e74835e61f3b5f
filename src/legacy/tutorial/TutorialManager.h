#pragma once

#include <vector>

#include "core/base/MonoSingleton.h"
#include "legacy/Prelude.h"

namespace legacy {

/// Shows four fixed hints on request, and hides them at the next touch.
class TutorialManager : public core::MonoSingleton<TutorialManager> {
public:
    /// While false it shows nothing.
    bool isActive = false;
    /// In the order of the four operations.
    std::vector<Ref<SceneObject>> TuttorialObjects;
    bool isTutorialOpened = false;

    void TutorialTap() { ShowPulsing(0, 0.8f); }
    void TutorialSwirl() { Show(1); }
    void TutorialTapToRoom() { ShowPulsing(2, 0.8f); }
    void TutorialTapToDaily() { ShowPulsing(3, 1.05f); }

private:
    void OnUpdate() override;

    /// False when it is not active.
    bool Show(int hint);
    void ShowPulsing(int hint, float scale);
};

}  // namespace legacy
