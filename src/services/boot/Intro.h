#pragma once

#include "core/DataManager.h"
#include "services/Prelude.h"

namespace services {

/// The boot gate: once remote configuration is ready, opens the tutorial, or the main scene if that has been played.
class Intro : public Component {
public:
    static constexpr int kTutorialScene = 1;
    static constexpr int kGameScene = 2;

    void Load();

private:
    void OnCreate() override;

    /// Taken when the gate opens.
    Ref<core::DataManager> _dm;
};

}  // namespace services
