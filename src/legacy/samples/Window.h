#pragma once

#include "legacy/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace legacy {

/// A pane that shatters once.
class Window : public Component {
public:
    Ref<ParticleSystem> prtcl;
    bool isPlayed = false;

    void Trigger();
};

}  // namespace legacy
