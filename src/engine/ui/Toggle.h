#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// On or off; a tap flips it.
class Toggle final : public Control, public ClickHandler {
public:
    /// Optional: active only while the toggle is on.
    Ref<SceneObject> checkmark;
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override { SetOnWithoutNotify(_isOn); }

    bool _isOn = false;
};

}  // namespace engine::ui
