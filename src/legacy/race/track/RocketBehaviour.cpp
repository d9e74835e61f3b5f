/*
 * Steps towards the car's current position each frame, so it follows a moving target. Initialize
 * must have set the car before the first update.
 */
#include "legacy/race/track/RocketBehaviour.h"

#include "legacy/race/cars/CarBase.h"

namespace legacy {
namespace {

constexpr float kArrivalDistance = 0.001f;

}  // namespace

void RocketBehaviour::OnUpdate() {
    const Vec3 target = selectedCar->Object().Position();
    const Vec3 position = MoveTowards(Object().Position(), target, speed * Time::Delta());
    Object().SetPosition(position);
    // Measured after the step, so the frame that reaches the car also sets off the explosion.
    if (glm::distance(position, target) >= kArrivalDistance) return;

    prfExplositionEffect.Instantiate(position, {}, Object().Parent());
    selectedCar->Attacked();
    Object().Destroy();
}

}  // namespace legacy
