#pragma once

#include "core/Prelude.h"

namespace core {

/// Destroys its object a while after it starts.
class DestroySelf : public Component {
public:
    /// Seconds of game time.
    float destroTime = 1;

protected:
    void OnStart() override { Object().Destroy(destroTime); }
};

}  // namespace core
