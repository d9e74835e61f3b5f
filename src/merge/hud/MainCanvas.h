#pragma once

#include "core/screens/CanvasBase.h"
#include "merge/Prelude.h"

namespace merge {

/// An older main screen, which only asks for a tap.
class MainCanvas : public core::CanvasBase {
public:
    Ref<SceneObject> TapToStart;

    void OnOpen() override;
    void OpenSettings();

    /// These lead nowhere.
    void OpenWaitingRoom() {}
    void OpenDailyReward() {}
    void OpenToolbox() {}
};

}  // namespace merge
