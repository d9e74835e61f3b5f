/*
 * Moves the crown by parenting it to the leader's car and then shrinking its local offset towards
 * zero, frame by frame. The length of that offset also decides whether the trail plays.
 */
#include "race/hud/RaceCrownView.h"

#include "race/car/RaceCarController.h"
#include "race/car/RaceCarView.h"
#include "race/flow/RaceController.h"

namespace race {
namespace {

constexpr float kArrivedSquaredDistance = 0.1f;

}  // namespace

void RaceCrownView::OnCreate() {
    RaceController::OnLeaderChanged.Add(this, &RaceCrownView::FollowLeader);
}

void RaceCrownView::OnUpdate() {
    // Closes a share of the remaining gap per frame: at speed 8 and 0.02 seconds that is 16
    // percent, so the glide slows as it arrives.
    const Vec3 offset = Lerp(_transformCached->LocalPosition(), Vec3(), _config->positionLerpSpeed * Time::Delta());
    _transformCached->SetLocalPosition(offset);

    const auto bob = static_cast<float>(std::sin(Time::Now() * _config->floatFrequency));
    _viewTransform->SetLocalPosition({offset.x, _config->floatAmplitude * bob, offset.z});
    _viewTransform->Rotate({0, _config->spinFrequency * 360 * Time::Delta(), 0});

    // Both sides are squared, so 0.1 stands for a distance of about 0.32.
    const bool isGliding = glm::dot(offset, offset) >= kArrivedSquaredDistance;
    if (isGliding && !_trailParticles->IsPlaying()) _trailParticles->Play();
    if (!isGliding && _trailParticles->IsPlaying()) _trailParticles->Stop();
}

void RaceCrownView::FollowLeader(RaceCarController& leader) {
    _transformCached->SetParent(leader.view->transformCached);
}

}  // namespace race
