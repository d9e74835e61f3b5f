/*
 * Each run moves the virtual cameras, then ages the impulses, then lets the brains show the
 * result, so brains read this frame's shots and share one shake.
 */
#include "engine/camera/CameraRig.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {

CameraRig& CameraRig::Current() {
    return Engine::Current().Get<CameraRig>();
}

void CameraRig::Run() {
    const float seconds = Time::Delta();
    for (const auto& camera : cameras) camera->Track(seconds);
    const Vec3 shake = AdvanceImpulses(seconds);
    for (const auto& brain : brains) brain->Direct(cameras, shake, seconds);
}

Vec3 CameraRig::AdvanceImpulses(float seconds) {
    for (Impulse& impulse : impulses) impulse.age += seconds;
    // Removing spent impulses first keeps `left` above 0 and a `duration` of 0 out of the
    // division.
    std::erase_if(impulses, [](const Impulse& impulse) { return impulse.age >= impulse.duration; });

    Vec3 shake;
    for (const Impulse& impulse : impulses) {
        // At 9 swings a second over 0.35 seconds, the first peak comes at age 1/36, where the fade
        // leaves about 85% of `swing`.
        const float left = 1 - impulse.age / impulse.duration;
        shake += impulse.swing * (left * left * std::sin(2 * kPi * impulse.frequency * impulse.age));
    }
    return shake;
}

}  // namespace engine
