/*
 * Follows one finger at a time: its press places and shows the background, its drags set the
 * direction and the handle, and its release hides the stick. Other fingers are ignored until then.
 */
#include "engine/ui/FloatingJoystick.h"

namespace engine::ui {

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    if (_finger) return;
    _finger = event.finger;
    background->Object().SetLocalPosition({GetRect().ToLocal(event.position), 0});
    background->Object().SetActive(true);
    OnDrag(event);
}

void FloatingJoystick::OnPointerUp(const PointerEvent& event) {
    if (_finger == event.finger) LetGo();
}

void FloatingJoystick::OnDrag(const PointerEvent& event) {
    if (_finger != event.finger) return;
    const float radius = std::max(background->Width() / 2, 1.0f);
    const Vec2 offset = GetRect().ToLocal(event.position) - GetRect().ToLocal(event.pressPosition);
    // Dividing by the longer of the two caps the length at 1: with a radius of 50, an offset of 25
    // gives 0.5 and one of 200 gives 1.
    _direction = offset / std::max(glm::length(offset), radius);
    handle->SetAnchoredPosition(_direction * radius);
}

void FloatingJoystick::LetGo() {
    _finger.reset();
    _direction = {};
    if (background) background->Object().SetActive(false);
}

}  // namespace engine::ui
