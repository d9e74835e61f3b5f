#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace core {

/// The sliding look of a toggle. Build it in its off state, with the handle's image inside the background's, and bind
/// `OnSwitch` to the toggle's `onValueChanged`.
class SwitchToggle : public Component {
public:
    /// When on, it stands opposite to where it was built, as seen from its anchor.
    Ref<ui::RectTransform> uiHandleRectTransform;
    Color backgroundActiveColor;
    Color handleActiveColor;

    void OnSwitch(bool on);

protected:
    void OnCreate() override { TakeOffState(); }
    void OnDestroy() override;

private:
    /// Only the first call does anything.
    void TakeOffState();

    Ref<ui::Image> _backgroundImage;
    Ref<ui::Image> _handleImage;
    Color _backgroundDefaultColor;
    Color _handleDefaultColor;
    Ref<ui::Toggle> _toggle;
    Vec2 _handlePosition;
};

}  // namespace core
