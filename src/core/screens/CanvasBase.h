#pragma once

#include "core/Prelude.h"

namespace core {

enum class CanvasID { MergeScreen, WinScreen, LoseScreen, SettingsCanvas, Transition, Garage };

/// A full-screen panel that `CanvasManager` opens and closes.
class CanvasBase : public Component {
public:
    CanvasID canvasID = CanvasID::MergeScreen;
    bool isOpen = false;

    /// Runs once the object is shown.
    virtual void OnOpen() { isOpen = true; }
    /// Runs once the object is hidden.
    virtual void OnClose() { isOpen = false; }
    virtual void CloseYourSelf();
    virtual void UpdateCanvas() {}
};

}  // namespace core
