/*
 * Creates the behaviours of one car at the start and ticks the active ones on every update. Each
 * sets a factor under a different id, so their order does not matter.
 */
#include "race/driving/AIBrain.h"

#include "race/driving/AIBehaviourDynamicPerformance.h"
#include "race/driving/AIBehaviourRubberBanding.h"

namespace race {

void AIBrain::OnStart() {
    _behaviours.push_back(std::make_unique<AIBehaviourRubberBanding>(_car, _config, true));
    _behaviours.push_back(std::make_unique<AIBehaviourDynamicPerformance>(_car, _config, true));
}

void AIBrain::OnUpdate() {
    for (const auto& behaviour : _behaviours)
        if (behaviour->IsActive()) behaviour->Tick();
}

}  // namespace race
