/*
 * Counts the fingers on a control and derives its state from that count and the interactable flag.
 * Changes to either go through `Change`, which raises the event only when the derived state
 * differs, so a second finger raises nothing.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

Control::State Control::GetState() const {
    if (!_isInteractable) return State::Disabled;
    return _fingers > 0 ? State::Pressed : State::Normal;
}

void Control::SetInteractable(bool interactable) {
    Change(interactable, _fingers);
}

void Control::OnPointerDown(const PointerEvent&) {
    if (Responds()) Change(_isInteractable, _fingers + 1);
}

void Control::OnPointerUp(const PointerEvent&) {
    // Not guarded by `Responds()`, so a press still ends if the control was disarmed meanwhile.
    // The floor of 0 absorbs a release whose press was ignored.
    Change(_isInteractable, std::max(_fingers - 1, 0));
}

bool Control::Responds() const {
    return _isInteractable && IsActiveAndEnabled() && CanvasGroup::EffectOn(Object()).interactable;
}

void Control::OnDisable() {
    Change(_isInteractable, 0);
}

void Control::Change(bool interactable, int fingers) {
    const State before = GetState();
    _isInteractable = interactable;
    _fingers = fingers;
    if (GetState() != before) onStateChanged.Raise(GetState());
}

}  // namespace engine::ui
