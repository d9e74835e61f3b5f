#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/System.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

/// Runs the virtual cameras and then the brains, once everything else has moved. Game code uses those components.
class CameraRig final : public System {
public:
    struct Impulse {
        Vec3 swing;
        float duration = 0;
        float frequency = 0;
        float age = 0;
    };

    static CameraRig& Current();

    CameraRig() : System(Phase::Cameras) {}
    void Run() override;

    // Those that are enabled, in the order they were.
    std::vector<Ref<VirtualCamera>> cameras;
    std::vector<Ref<CameraBrain>> brains;
    std::vector<Impulse> impulses;

private:
    Vec3 AdvanceImpulses(float seconds);
};

}  // namespace engine
