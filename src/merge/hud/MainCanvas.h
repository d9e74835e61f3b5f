#pragma once

#include "core/screens/CanvasBase.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

/// An older main screen, which only asks for a tap.
class MainCanvas : public core::CanvasBase {
public:
    Ref<SceneObject> TapToStart;
    /// The older screen's other pieces, which it leaves as the scene set them.
    Ref<ui::Label> MoneyTxt, DayTxt;
    Ref<SceneObject> WRButton;

    void OnOpen() override;
    void OpenSettings();

    /// These lead nowhere.
    void OpenWaitingRoom() {}
    void OpenDailyReward() {}
    void OpenToolbox() {}
};

}  // namespace merge
