#pragma once

#include <optional>

#include "engine/math/Curve.h"
#include "engine/math/Math.h"

namespace engine {

/// Where a camera is, and its lens.
struct CameraShot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
    Vec2 lensShift;
    /// What it is aimed at, if anything.
    std::optional<Vec3> subject;
};

/// Between two shots that both have a subject, the camera stays aimed all the way.
CameraShot BlendShots(const CameraShot& from, const CameraShot& to, float weight);

/// "In" starts slowly and "out" ends slowly; the hard ones do so more sharply.
enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };

/// How the view passes from one virtual camera to the next.
struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    /// Seconds of game time.
    float time = 2;
    Curve customCurve{{0, 0}, {1, 1}};

    bool IsOver(float elapsed) const { return style == BlendStyle::Cut || elapsed >= time; }
    /// The new camera's share of the view, 0..1.
    float Weight(float elapsed) const;
};

}  // namespace engine
