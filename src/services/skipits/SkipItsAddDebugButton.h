#pragma once

#include "engine/ui/Button.h"
#include "services/Prelude.h"

namespace services {

/// Gives a tester one skip-it per click.
class SkipItsAddDebugButton : public Component {
public:
    Ref<ui::Button> _buttonCached;

private:
    void OnCreate() override;
};

}  // namespace services
