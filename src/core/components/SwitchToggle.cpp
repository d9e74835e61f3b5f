/*
 * Slides and tints a toggle's handle and background between two looks. The off look is read from
 * the scene once, and every switch tweens from wherever things stand towards that look or the
 * active one.
 */
#include "core/components/SwitchToggle.h"

#include "engine/tween/Tween.h"

namespace core {

void SwitchToggle::OnSwitch(bool on) {
    // The row around the switch may set it before this has been created.
    TakeOffState();
    // A handle built at x = -20 goes to 20 when on, and back to -20 when off.
    tween::AnchoredMove(uiHandleRectTransform, on ? -_handlePosition : _handlePosition, 0.4f).Ease(Ease::InOutBack);
    tween::Tint(_backgroundImage, on ? backgroundActiveColor : _backgroundDefaultColor, 0.6f);
    tween::Tint(_handleImage, on ? handleActiveColor : _handleDefaultColor, 0.4f);
}

void SwitchToggle::OnDestroy() {
    if (_toggle) _toggle->onValueChanged.Remove(this, &SwitchToggle::OnSwitch);
}

void SwitchToggle::TakeOffState() {
    // The handle's image doubles as the mark that the state is taken. Reading again after a switch
    // would record the on look, or one halfway, as the off look.
    if (_handleImage) return;
    const SceneObject& handle = uiHandleRectTransform->Object();
    _toggle = Object().Get<ui::Toggle>();
    _handlePosition = uiHandleRectTransform->AnchoredPosition();
    _backgroundImage = handle.Parent()->Get<ui::Image>();
    _handleImage = handle.Get<ui::Image>();
    _backgroundDefaultColor = _backgroundImage->GetColor();
    _handleDefaultColor = _handleImage->GetColor();
}

}  // namespace core
