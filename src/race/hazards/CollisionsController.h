#pragma once

#include <map>

#include "race/hazards/CrashParticles.h"

namespace engine {
class Collider;
}

namespace race {

class BoostersController;
class RaceCarController;
class SteeringController;
struct CollisionsConfig;

enum class ECollisionType { CrashFromBehind, CrashFromSide, NoCrash };

/// A crash that is cooling down, as its first car records it.
struct CollisionData {
    Ref<RaceCarController> hitCar;
    /// How hard the hit car and the first car are pushed to the right.
    float hitCarSizePositionEffect = 0;
    float hitterCarSizePositionEffect = 0;
    ECollisionType collisionType = ECollisionType::NoCrash;
    double hitTime = 0;
};

/// Turns contacts between cars into crashes. One from behind boosts the car ahead and checks the other; one from the
/// side takes both cars' steering away while it pushes them apart.
class CollisionsController : public Component {
public:
    /// The first car (in a crash from behind, the one ahead), the hit car, and the crash's signed power.
    static inline StaticEvent<RaceCarController&, RaceCarController&, float> OnCarsCollided;

    Ref<SteeringController> _steeringController;
    Ref<BoostersController> _boostersController;
    Ref<core::ObjectPoolService> _poolService;
    std::shared_ptr<CollisionsConfig> _config;

private:
    struct Crash {
        ECollisionType type;
        Ref<RaceCarController> first;
        Ref<RaceCarController> hit;
    };
    using CarPair = std::pair<Ref<RaceCarController>, Ref<RaceCarController>>;

    void OnStart() override;
    void OnFixedUpdate() override { _contactsThisStep.clear(); }
    void OnUpdate() override;

    void OnContact(Collider& own, Collider& other);
    Crash Classify(Ref<RaceCarController> reporter, Ref<RaceCarController> other) const;
    bool IsCoolingDown(const Crash& crash) const;
    CollisionData Record(const Crash& crash) const;
    void ApplyImpact(const Crash& crash);
    void Announce(const Crash& crash);

    void PushApart(RaceCarController& first, const CollisionData& record, float amount) const;
    void EndCoolDown(RaceCarController& first, RaceCarController& hit);

    std::map<Ref<RaceCarController>, std::vector<CollisionData>> _collisionDataByCars;
    /// Both cars report a contact, and it must count once.
    std::vector<CarPair> _contactsThisStep;
    CrashParticles _particles;
    bool _isCollisionsActive = false;
};

}  // namespace race
