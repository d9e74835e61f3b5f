/*
 * Switches particles and trails together by the car's share of its top speed, and in the late
 * update moves the view to a point further along the spline.
 */
#include "race/car/RaceCarVFXSpeedView.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/Spline.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"

namespace race {

void RaceCarVFXSpeedView::OnUpdate() {
    const bool isFast = _car->VelocityNormalized() >= _requiredNormalized;
    // The particle system's state stands for the trails too, so they are written only when it has
    // to change.
    if (isFast == _particleSystem->IsPlaying()) return;

    isFast ? _particleSystem->Play() : _particleSystem->Stop();
    for (const Ref<TrailRenderer>& trail : _trailRenderers) trail->emitting = isFast;
}

// Position and rotation both come from the one spline sample.
void RaceCarVFXSpeedView::OnLateUpdate() {
    if (_splineOffset == 0) return;
    const Spline& spline = *RaceController::Spline;
    const SplineSample ahead = spline.Evaluate(spline.Travel(_car->NormalizedSplinePosition(), _splineOffset));
    _transformCached->SetPosition(ahead.position);
    _transformCached->SetRotation(ahead.Rotation());
}

}  // namespace race
