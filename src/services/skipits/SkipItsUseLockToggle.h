#pragma once

#include "engine/ui/Button.h"
#include "services/Prelude.h"

namespace services {

/// Lets the player lock and unlock the use of skip-its.
class SkipItsUseLockToggle : public Component {
public:
    Ref<ui::Button> _buttonCached;
    Ref<SceneObject> _viewUseUnlocked;
    Ref<SceneObject> _viewUseLocked;

private:
    void OnCreate() override;
    void Show(bool isUseLocked);
};

}  // namespace services
