/*
 * Turns a press or a drag into a share of the track's width, and that share into a value, which
 * then moves the fill and the handle.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    // The comparison is false for a NaN, which therefore becomes `minValue`.
    value = value > minValue ? std::min(value, maxValue) : minValue;
    if (value == _value) return;
    _value = value;
    ShowValue();
    onValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Responds()) return;
    const Rect track = GetRect().LocalRect();
    // With a range of 0 to 10, a touch a quarter along the track gives 2.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.Max().x, GetRect().ToLocal(event.position).x)));
}

void Slider::ShowValue() {
    const float share = InverseLerp(minValue, maxValue, _value);
    if (fill) fill->SetFillAmount(share);
    if (!handle) return;
    Placement placement = handle->GetPlacement();
    placement.anchorMin.x = placement.anchorMax.x = share;
    handle->Place(placement);
}

}  // namespace engine::ui
