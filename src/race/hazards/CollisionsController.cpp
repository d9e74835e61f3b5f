/*
 * Sorts contacts between cars into crashes, applies the impact at once and works off the rest over
 * a cooldown. OnContact drops repeats, has Classify settle the type and the two roles, then
 * records, applies and announces the crash. Records lie under the first car in
 * _collisionDataByCars; OnUpdate goes through them each frame to push cars apart after a side
 * crash, and EndCoolDown undoes the states that ApplyImpact switched on. Contacts count only once
 * the race has started.
 */
#include "race/hazards/CollisionsController.h"

#include "engine/physics/Collider.h"
#include "race/camera/RaceCameraController.h"
#include "race/car/RaceCarController.h"
#include "race/driving/SteeringController.h"
#include "race/flow/RaceController.h"
#include "race/hazards/BoostersController.h"
#include "race/hazards/CollisionsConfig.h"
#include "race/hazards/HazardLookups.h"

namespace race {
namespace {

/// -1..1 for a car that is steered rather than thrown.
float SwerveOf(const RaceCarController& car) {
    return car.DeltaSideVelocity() / car.MaxSideVelocity();
}

}  // namespace

void CollisionsController::OnStart() {
    for (const Ref<RaceCarController>& car : *RaceController::Cars) {
        car->OnTriggerEnterEvent.Add(this, &CollisionsController::OnContact);
        // Every car gets an entry here, since IsCoolingDown reads the map with at(), which throws
        // for a missing key.
        _collisionDataByCars[car] = {};
    }
    RaceController::OnStarted.Add(this, [this] { _isCollisionsActive = true; });
    _particles.UsePoolOf(*_poolService);
}

void CollisionsController::OnUpdate() {
    for (auto& entry : _collisionDataByCars) {
        RaceCarController& first = *entry.first;
        std::erase_if(entry.second, [&](const CollisionData& record) {
            // With a cooldown of 2, a crash 0.5 seconds old has cooled by 0.25 and pushes at 0.75
            // of its strength. At 2 seconds the push is zero and the record goes.
            const float cooled =
                static_cast<float>(Time::Now() - record.hitTime) / _config->collisionCooldownBetweenSameCars;
            if (record.collisionType == ECollisionType::CrashFromSide) PushApart(first, record, Clamp01(1 - cooled));
            // Needed for crashes from behind as well: they push nobody, but the hit car's crash
            // acceleration curve has to be switched off again.
            if (cooled >= 1) EndCoolDown(first, *record.hitCar);
            return cooled >= 1;
        });
    }
    _particles.ReturnOlderThan(_config->particlesLifetime);
}

void CollisionsController::OnContact(Collider& own, Collider& other) {
    if (!_isCollisionsActive) return;
    const Ref<RaceCarController> reporter = CarOf(own);
    const Ref<RaceCarController> otherCar = CarOf(other);
    if (!reporter || !otherCar) return;

    // Sorted, so that the reports of both cars give the same pair. Crashes from behind depend on
    // this check, because IsCoolingDown does not stop them from repeating.
    const CarPair pair = std::minmax(reporter, otherCar);
    if (std::ranges::count(_contactsThisStep, pair) > 0) return;
    const Crash crash = Classify(reporter, otherCar);
    if (crash.type == ECollisionType::NoCrash) return;
    _contactsThisStep.push_back(pair);

    // Before the impact, which may move the hit car.
    _collisionDataByCars[crash.first].push_back(Record(crash));
    ApplyImpact(crash);
    // Left where they struck, the sparks would be behind the camera within a few frames.
    _particles.Spawn(crash.hit->carCollider->ClosestPoint(crash.first->frontTransform->Position()),
                     crash.hit->transformCached);
    Announce(crash);
}

CollisionsController::Crash CollisionsController::Classify(Ref<RaceCarController> reporter,
                                                           Ref<RaceCarController> other) const {
    // Cars at the finish line take no part in crashes, whichever of the two reports the contact.
    if (RaceController::IsCarAtFinishLine(reporter) || RaceController::IsCarAtFinishLine(other))
        return {ECollisionType::NoCrash};

    Crash crash{ECollisionType::CrashFromBehind, reporter, other};
    if (other->NormalizedSplinePosition() > reporter->NormalizedSplinePosition()) std::swap(crash.first, crash.hit);

    // Measured from the tail of the car further along the spline. A z of -0.3 puts the other car's
    // nose behind that tail, a crash from behind; 0.4 means that the cars overlap lengthwise, a
    // crash from the side.
    const bool isNoseBehindTail =
        crash.first->behindTransform->InverseTransformPoint(crash.hit->LastFrontPosition()).z < 0;
    if (!isNoseBehindTail) {
        crash.type = ECollisionType::CrashFromSide;
        if (std::abs(other->DeltaSideVelocity()) > std::abs(reporter->DeltaSideVelocity()))
            std::swap(crash.first, crash.hit);
    }
    return IsCoolingDown(crash) ? Crash{ECollisionType::NoCrash} : crash;
}

bool CollisionsController::IsCoolingDown(const Crash& crash) const {
    // Only a side crash blocks the next one. After a crash from behind, the same two cars may
    // crash again at their next contact.
    return std::ranges::any_of(_collisionDataByCars.at(crash.first), [&](const CollisionData& record) {
        return record.collisionType == ECollisionType::CrashFromSide && record.hitCar == crash.hit;
    });
}

// The push points from the first car towards the hit car, and the first car gets the opposite
// sign. Say the hit car is on the left, the swerve is 0.1 and the minimum 0.3: the push is -0.3,
// and deflections of 4 and 2 give -1.2 for the hit car and 0.6 for the first.
CollisionData CollisionsController::Record(const Crash& crash) const {
    const SceneObject& hit = *crash.hit->transformCached;
    const Vec3 towardsHitCar = hit.Position() - crash.first->transformCached->Position();
    const float direction = glm::dot(towardsHitCar, hit.Right()) >= 0 ? 1 : -1;
    const float push =
        direction * std::max(_config->minDeltaSideSpeedOnCrashNormalized, std::abs(SwerveOf(*crash.first)));

    const bool isSide = crash.type == ECollisionType::CrashFromSide;
    const float onHit = isSide ? _config->deflectionOnHitCarOnSideCrash : _config->deflectionOnHitCarOnBehindCrash;
    const float onFirst =
        isSide ? _config->deflectionOnHitterCarOnSideCrash : _config->deflectionOnHitterCarOnBehindCrash;
    return {crash.hit, push * onHit, -push * onFirst, crash.type, Time::Now()};
}

void CollisionsController::ApplyImpact(const Crash& crash) {
    if (crash.type == ECollisionType::CrashFromSide) {
        for (const Ref<RaceCarController>& car : {crash.first, crash.hit}) {
            car->SetDeltaSizePositionToZero();
            // Stays off until EndCoolDown, so that steering does not work against the turns that
            // PushApart makes.
            _steeringController->SetSteeringActiveOfCar(car, false);
            car->SetUseCrashSideVelocity(true);
        }
    } else {
        _boostersController->AddCrashBoostToCar(crash.first);
        crash.hit->transformCached->SetPosition(crash.hit->LastPosition());
        crash.hit->Break(crash.first->Velocity() * (1 - _config->hitCarVelocityDecreaceRatio),
                         /*applySlowdownReduction=*/true);
    }
    crash.hit->SetUseCrashAccelerationCurve(true);
}

void CollisionsController::Announce(const Crash& crash) {
    RaceCarController& first = *crash.first;
    RaceCarController& hit = *crash.hit;
    const float power =
        crash.type == ECollisionType::CrashFromSide ? SwerveOf(first) : first.Velocity() - hit.Velocity();

    if (RaceController::IsPlayer(first) || RaceController::IsPlayer(hit)) {
        // The power is usually negative in a crash from behind, so the limit holds both ways.
        const float amplitude = _config->amplitudeForCameraShakePerDeltaVelocity * power;
        // At 0.5 per unit of power and a limit of 2, a power of -10 gives -5, which is cut to -2.
        RaceCameraController::AddPerlinNoise(
            static_cast<float>(first.NormalizedSplinePosition()), static_cast<float>(hit.NormalizedSplinePosition()),
            std::copysign(std::min(std::abs(amplitude), _config->maxAplitudeForCameraShake), amplitude),
            _config->frequencyForCameraShake, _config->durationOfCameraShake);
    }
    OnCarsCollided.Raise(first, hit, power);
}

// The hit car turns first, because how far it really moved decides the first car's share. Below
// the threshold the ricochet multiplier applies, and the player's multiplier for the first car is
// then left out. At 0.75 strength in a frame of 0.02 seconds the step is 0.015, so an effect of 4
// asks for a turn of 0.06 before any multiplier.
void CollisionsController::PushApart(RaceCarController& first, const CollisionData& record, float amount) const {
    RaceCarController& hit = *record.hitCar;
    const float step = amount * Time::Delta();

    float onHit = record.hitCarSizePositionEffect;
    if (RaceController::IsPlayer(hit)) onHit *= _config->playerDeflectionMultiplierOnHit;
    const float moved = hit.Turn(onHit * step, /*useCurve=*/false);

    float onFirst = record.hitterCarSizePositionEffect;
    if (std::abs(moved) < _config->neededMinDeltaSizePositionPercent) {
        onFirst *= _config->ricochetCrashDeflectionMultiplier;
    } else if (RaceController::IsPlayer(first)) {
        onFirst *= _config->playerDeflectionMultiplierOnHitter;
    }
    first.Turn(onFirst * step, /*useCurve=*/false);
}

void CollisionsController::EndCoolDown(RaceCarController& first, RaceCarController& hit) {
    for (RaceCarController* car : {&hit, &first}) {
        // A car that reached the finish line during the cooldown does not get its steering back
        // here.
        if (!RaceController::IsCarAtFinishLine(car)) _steeringController->SetSteeringActiveOfCar(car, true);
        car->SetUseCrashSideVelocity(false);
    }
    hit.SetUseCrashAccelerationCurve(false);
}

}  // namespace race
