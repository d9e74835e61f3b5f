#pragma once

#include <vector>

#include "engine/physics/ContactListeners.h"
#include "legacy/Prelude.h"

namespace engine {
class ParticleSystem;
class VirtualCamera;
}  // namespace engine

namespace legacy {

class CarBase;
class RaceManagerVantor;

/// The trigger at the finish line. It stops each car that crosses and parks it.
class RaceFinish : public Component, public TriggerListener {
public:
    /// How many cars have finished.
    int racePlacementCounter = 0;
    Ref<RaceManagerVantor> raceManager;
    Ref<VirtualCamera> finishCam;
    Ref<ParticleSystem> finishParticles;
    /// A parking spot for each car, the winner's first.
    std::vector<Ref<SceneObject>> finishPositions;

    void Init(Ref<RaceManagerVantor> manager);
    void MoveCarToPosition(CarBase& car, int finishedCarCount);
    void EnableParticles();
    void DisableParticles();

    /// In the order that they crossed.
    const std::vector<Ref<CarBase>>& Finishers() const { return _finishers; }
    bool HasFinished(const Ref<CarBase>& car) const;

private:
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<CarBase>> _finishers;
};

}  // namespace legacy
