#pragma once

#include "services/Prelude.h"

namespace services {

/// A sample gate that opens a demonstration scene once remote configuration is ready. The game boots through `Intro`.
class WaitForRemoteConfigReady : public Component {
    void OnCreate() override;
};

}  // namespace services
