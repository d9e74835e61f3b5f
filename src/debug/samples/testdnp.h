#pragma once

#include "debug/Prelude.h"
#include "engine/ui/FloatingNumber.h"

namespace debug {

/// For trying out a floating number: makes one at every press.
class testdnp : public Component {
public:
    Template<ui::FloatingNumber> numberTemplate;
    /// In the world.
    Vec3 pos;

private:
    void OnUpdate() override;
};

}  // namespace debug
