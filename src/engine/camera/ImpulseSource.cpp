/*
 * Queues a shake in the shared `CameraRig`, with its age starting at 0.
 */
#include "engine/camera/ImpulseSource.h"

#include "engine/camera/CameraRig.h"

namespace engine {

void ImpulseSource::GenerateImpulse(Vec3 velocity) const {
    CameraRig::Current().impulses.push_back({velocity * amplitude, duration, frequency});
}

}  // namespace engine
