#pragma once

#include "engine/physics/ContactListeners.h"
#include "legacy/Prelude.h"

namespace legacy {

enum class PowerUpType { Money, NOS, Shield, Rocket };

/// A pick-up on the track, which takes effect as soon as the player drives through it.
class PowerUpCollectable : public Component, public TriggerListener {
public:
    bool isActive = true;
    PowerUpType powerUpType = PowerUpType::Money;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace legacy
