#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace engine {

/// One play of a clip as it stands in this frame: all that the `Mixer` is told about it.
struct Voice {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    double seconds = 0;  ///< How far into the clip it is.
    float gain = 1;
    float pitch = 1;  ///< 0 holds it where it is.
    bool loop = false;
    Vec3 direction = kForward;  ///< As the listener faces.
    bool hasEnded = false;      ///< Set in its last frame, if it reached the end of the clip.
};

}  // namespace engine
