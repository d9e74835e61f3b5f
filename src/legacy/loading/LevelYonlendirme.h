#pragma once

#include "legacy/Prelude.h"

namespace legacy {

/// Sends a player who has been through the tutorial straight on to scene 1.
class LevelYonlendirme : public Component {
    void OnCreate() override;
};

}  // namespace legacy
