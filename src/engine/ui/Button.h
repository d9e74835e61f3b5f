#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// Raises `onClick` when tapped while interactable.
class Button : public Control, public ClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (Responds()) onClick.Raise();
    }
};

}  // namespace engine::ui
