#pragma once

#include "debug/Prelude.h"
#include "engine/ui/Control.h"

namespace debug {

/// Disables the control on its object in every scene but the main one.
class MainSceneOnly : public Component {
private:
    void OnCreate() override;
    void Refresh();
};

}  // namespace debug
