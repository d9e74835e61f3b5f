#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource;

/// A car engine that follows a rev counter while it is enabled. It pitches loops that were made at known speeds, and
/// fades between the two nearest.
class EngineSoundEmitter : public Component {
public:
    struct Layer {
        AudioClipPtr clip;
        float rpm = 0;  ///< The speed at which the clip plays unchanged.
    };

    /// Slowest first.
    std::vector<Layer> layers;
    float masterVolume = 1;
    /// What the throttle asks for. The sound gets there in a moment, and never drops below `idleRpm`.
    float rpm = 0;
    float idleRpm = 900;

protected:
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    /// The layer's part of the sound at the present speed, 0..1.
    float Share(std::size_t layer) const;

    std::vector<Ref<AudioSource>> _sources;
    float _heardRpm = 0;
};

}  // namespace engine
