/*
 * Keeps a flag and its checkmark in step; `SetOn` returns early when the flag already has that
 * value.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    SetOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _isOn = on;
    if (checkmark) checkmark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Responds()) SetOn(!_isOn);
}

}  // namespace engine::ui
