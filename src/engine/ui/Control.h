#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

/// What buttons, toggles, sliders and text fields share. It has no look: that follows `onStateChanged`. Touches reach
/// it through a graphic on its object or under it.
class Control : public Element, public PressHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    Event<State> onStateChanged;

    State GetState() const;
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    /// Whether it is running and interactable, and no group above forbids it.
    bool Responds() const;
    void OnDisable() override;

private:
    void Change(bool interactable, int fingers);

    bool _isInteractable = true;
    int _fingers = 0;
};

}  // namespace engine::ui
