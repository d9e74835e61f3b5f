#pragma once

#include "engine/ui/Label.h"
#include "services/Prelude.h"

namespace services {

/// Shows how many skip-its the player has.
class SkipItsAmountLabel : public Component {
public:
    Ref<ui::Label> _label;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Show(int amount);
};

}  // namespace services
