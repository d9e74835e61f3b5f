/*
 * Nests the car under two pivots and, on each late update, eases the shown pose towards the wanted
 * one and spreads it over them. The heading takes the yaw, the rear axle takes lift, wheelie and
 * squash, and the chassis takes lean and bobbing.
 */
#include "content/scenes/main/road/CarRig.h"

#include "content/models/cars/CarMeshes.h"
#include "content/models/cars/Silhouette.h"

namespace content {
namespace {

constexpr float kEaseRate = 16;
/// Slow enough for spokes not to strobe.
constexpr float kWheelDegreesPerSecond = 900;
constexpr float kSteeringLock = 24;

Vec3 RearAxle() {
    return {0, WheelRadius(1), -kAxleZ};
}

}  // namespace

void CarRig::OnAdded() {
    _heading = Object().AddChild("Heading");
    _rearAxle = _heading->AddChild("RearAxle", RearAxle());
    // The opposite offset cancels the pivot's own, so the car stands where it would without it,
    // yet tips about its rear axle.
    _model = BuildCar(_rearAxle->AddChild("Model", -RearAxle()));
    // Under the heading, the ground part still turns with the car but isn't lifted, tipped or
    // squashed with it.
    _model.ground->SetParent(_heading, Keep::Local);
}

void CarRig::OnLateUpdate() {
    // At 60 frames a second, each value closes 16/60, about 27%, of its remaining gap per frame.
    for (float Pose::*part : {&Pose::yaw, &Pose::lean, &Pose::wheelie, &Pose::lift, &Pose::squash, &Pose::driving})
        _shown.*part = Lerp(_shown.*part, pose.*part, kEaseRate * Time::Delta());

    _heading->SetLocalRotation(Euler(0, _shown.yaw, 0));
    _rearAxle->SetLocalPosition(RearAxle() + kUp * _shown.lift);
    _rearAxle->SetLocalRotation(Euler(-_shown.wheelie, 0, 0));
    _rearAxle->SetLocalScale({1 + _shown.squash, 1 - _shown.squash, 1});

    const auto wave = [&](double hertz) {
        return _shown.driving * static_cast<float>(std::sin(2 * kPi * hertz * Time::Now()));
    };
    _model.chassis->SetLocalPosition({0, 0, 0.008f * wave(5.3) + 0.014f * wave(1.1)});
    _model.chassis->SetLocalRotation(Euler(0.4f * wave(0.8), _shown.lean + 0.7f * wave(0.45), 0));
    for (const WheelMount& wheel : _model.wheels) {
        wheel.spin->Rotate({kWheelDegreesPerSecond * _shown.driving * Time::Delta(), 0, 0});
        // Front wheels turn twice as far as the car, so a yaw of 12 degrees already reaches the
        // lock of 24.
        if (wheel.isFront)
            wheel.steer->SetLocalRotation(Euler(0, 0, std::clamp(2 * _shown.yaw, -kSteeringLock, kSteeringLock)));
    }
}

}  // namespace content
