#pragma once

#include "core/screens/CanvasBase.h"
#include "merge/Prelude.h"

namespace merge {

/// The settings screen. Its rows are `SettingsButton`s.
class SettingsCanvas : public core::CanvasBase {
public:
    void BackButton() { CloseYourSelf(); }
    /// Does nothing: there is no level to restart on the main screen.
    void RestartButton() {}
};

}  // namespace merge
