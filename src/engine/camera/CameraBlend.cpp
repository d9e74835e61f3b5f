/*
 * Mixes two camera shots by a weight, and computes that weight from the time elapsed and the
 * blend's style.
 */
#include "engine/camera/CameraBlend.h"

namespace engine {
namespace {

float SlowStart(float t) {
    // Leaves 0 with no slope and reaches 1 with a slope of 1: 0.5 gives 0.375, where `SlowerStart`
    // gives 0.125. The "out" styles mirror these curves in both axes.
    return t * t * (2 - t);
}

float SlowerStart(float t) {
    return t * t * t;
}

}  // namespace

CameraShot BlendShots(const CameraShot& from, const CameraShot& to, float weight) {
    CameraShot shot{Lerp(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
                    Lerp(from.fieldOfView, to.fieldOfView, weight), Lerp(from.lensShift, to.lensShift, weight)};
    if (!from.subject || !to.subject) return shot;

    // What each shot adds to a dead-on aim, such as a roll or a lag, is blended apart from the aim itself.
    const auto aim = [](const CameraShot& each) { return LookRotation(*each.subject - each.position); };
    const auto offAim = [&](const CameraShot& each) { return glm::conjugate(aim(each)) * each.rotation; };
    // Must be set before `aim(shot)`, which looks from the blended position to the blended
    // subject.
    shot.subject = Lerp(*from.subject, *to.subject, weight);
    shot.rotation = aim(shot) * Slerp(offAim(from), offAim(to), weight);
    return shot;
}

float CameraBlend::Weight(float elapsed) const {
    // Settles cuts and a `time` of 0 before the division below, and ends a custom curve at 1
    // whatever its last value.
    if (IsOver(elapsed)) return 1;
    const float t = Clamp01(elapsed / time);
    switch (style) {
        case BlendStyle::EaseInOut: return t * t * (3 - 2 * t);
        case BlendStyle::EaseIn: return SlowStart(t);
        case BlendStyle::EaseOut: return 1 - SlowStart(1 - t);
        case BlendStyle::HardIn: return SlowerStart(t);
        case BlendStyle::HardOut: return 1 - SlowerStart(1 - t);
        case BlendStyle::Custom: return Clamp01(customCurve.Evaluate(t));
        default: return t;
    }
}

}  // namespace engine
