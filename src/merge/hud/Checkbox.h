#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "merge/Prelude.h"

namespace merge {

/// The "don't show again" box of the tough-opponent pop-up. Its object needs a button.
class Checkbox : public Component {
public:
    bool value = false;
    /// Punched at each tap.
    Ref<SceneObject> parent;
    float punchForce = 0.05f;
    Ref<ui::Image> checkBoxImage;
    /// The image's colours.
    Color uncheckedSprite;
    Color checkedSprite;

    void Click();
    bool GetValue() const { return value; }

private:
    void OnCreate() override { _button = Object().Get<ui::Button>(); }
    void OnEnable() override { _button->onClick.Add(this, &Checkbox::Click); }
    void OnDisable() override;

    Ref<ui::Button> _button;
};

}  // namespace merge
