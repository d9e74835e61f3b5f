#pragma once

#include "content/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace content::widgets {

/// Raised by every tap on one of the kit's buttons, before its own `onClick`: the place for the click sound.
inline StaticEvent<> OnButtonHit;

/// A button that sinks when pressed and greys out when disabled. It leaves its object's transform and its image's
/// colour alone, since the game animates those.
class KitButton final : public ui::Button {
public:
    /// What changes with the state. Without a `face` nothing does.
    struct Look {
        Ref<ui::Image> key;
        SpritePtr raised, pressed;
        Ref<ui::CanvasGroup> face;
        /// Covers the key while the button is disabled; optional.
        Ref<SceneObject> grey;
    };

    KitButton(Look look, bool isSilent) : _look(std::move(look)), _isSilent(isSilent) {}

    void OnPointerClick(const ui::PointerEvent& event) override;

private:
    void OnAdded() override;
    void Show(State state);

    Look _look;
    bool _isSilent;
    bool _isDown = false;
};

}  // namespace content::widgets
