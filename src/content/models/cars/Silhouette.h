#pragma once

#include "content/Prelude.h"
#include "engine/math/Curve.h"

namespace content {

// Every body sits on the same chassis, so that any wheel fits any body.
inline constexpr int kCarLevels = 25;
inline constexpr int kTrimsPerSilhouette = 5;
inline constexpr float kAxleZ = 1.3f;
inline constexpr float kWheelX = 0.86f;
inline constexpr float kSillHeight = 0.22f;

enum class BodyStyle { Hatchback, Coupe, Muscle, Supercar, Prototype };

/// The lines of one family of bodies. The curves run over z, from tail to nose.
struct Silhouette {
    /// The cabin seen from above, at one height.
    struct CabinPlan {
        float front;
        float back;
        float halfWidth;

        float Middle() const { return (front + back) / 2; }
    };

    BodyStyle style;
    float tail;
    float nose;
    /// How much of its width the body keeps at the very nose: near 1 is square.
    float noseWidth;
    Curve halfWidth;
    /// The height along the middle.
    Curve deck;
    /// The height along the wings, over the wheels.
    Curve shoulder;
    CabinPlan cabinBase;
    CabinPlan cabinTop;
    float roof;
};

/// The silhouette of a body level from 1 to 25.
const Silhouette& SilhouetteOf(int level);

/// 0 for a silhouette's plainest body, up to 4 for its wildest.
constexpr int TrimOf(int level) {
    return (level - 1) % kTrimsPerSilhouette;
}

}  // namespace content
