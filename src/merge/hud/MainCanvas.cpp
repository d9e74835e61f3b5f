/*
 * Opens the screen and keeps the tap prompt swinging between scale 1 and 1.2.
 */
#include "merge/hud/MainCanvas.h"

#include "core/screens/CanvasManager.h"
#include "engine/tween/Tween.h"

namespace merge {

void MainCanvas::OnOpen() {
    constexpr const char* kPulseId = "TapToStart";
    isOpen = true;
    UpdateCanvas();
    // An endless pulse never finishes by itself, so the one from an earlier opening is ended
    // before another starts.
    tween::Kill(kPulseId);
    tween::Scale(TapToStart, 1.2f, 2).From(1.f).Loops(tween::kForever, tween::Loop::Yoyo).Id(kPulseId);
}

void MainCanvas::OpenSettings() {
    core::CanvasManager::Instance().OpenCanvasById(core::CanvasID::SettingsCanvas);
}

}  // namespace merge
