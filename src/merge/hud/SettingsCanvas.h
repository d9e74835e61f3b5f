#pragma once

#include "core/screens/CanvasBase.h"
#include "engine/ui/Toggle.h"
#include "merge/Prelude.h"

namespace merge {

/// The settings screen. Its rows are `SettingsButton`s.
class SettingsCanvas : public core::CanvasBase {
public:
    /// Left as the scene sets them: the rows below keep and show the settings.
    bool isActiveSound = true;
    bool isActiveVibration = true;
    bool isMusicActive = true;
    Ref<ui::Toggle> sound, music, vibration;

    void BackButton() { CloseYourSelf(); }
    /// Does nothing: there is no level to restart on the main screen.
    void RestartButton() {}
};

}  // namespace merge
