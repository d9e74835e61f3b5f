/*
 * Holds the car, the shared tuning and an on/off flag for a behaviour whose logic a subclass puts
 * in Tick. The flag does not stop Tick by itself: the caller has to ask IsActive first.
 */
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "race/Prelude.h"

namespace core {
struct AIConfig;
}

namespace race {

class RaceCarController;

/// One influence on the pace of a computer car.
class AIBehaviour {
public:
    AIBehaviour(Ref<RaceCarController> target, std::shared_ptr<const core::AIConfig> tuning, bool enabledByDefault)
        : car(target), config(std::move(tuning)), _isActive(enabledByDefault) {}
    // Virtual because AIBrain owns its behaviours through pointers to this base.
    virtual ~AIBehaviour() = default;

    bool IsActive() const { return _isActive; }
    void Enable() { _isActive = true; }
    void Disable() { _isActive = false; }

    virtual void Tick() = 0;

protected:
    Ref<RaceCarController> car;
    std::shared_ptr<const core::AIConfig> config;

private:
    bool _isActive;
};

}  // namespace race
