#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

class Image;

/// A value shown along its rectangle, from left to right. When it is not interactable it is a progress bar.
class Slider final : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    /// Optional: its fill amount follows the value.
    Ref<Image> fill;
    /// Optional: its anchors follow the value across its parent.
    Ref<RectTransform> handle;
    Event<float> onValueChanged;

    float Value() const { return _value; }
    /// Held to the range. Raises `onValueChanged` if that is a change.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    float _value = 0;
};

}  // namespace engine::ui
