/*
 * Looks up camera behaviours by id and transitions by their two ends. `Initialize` must run before
 * `GetBehaviourConfigById`, which reads the map built there.
 */
#include "race/camera/RaceCameraConfig.h"

#include "engine/platform/Error.h"

namespace race {

void RaceCameraConfig::Initialize() {
    _behaviourConfigById.clear();
    // With a repeated id, the later entry wins.
    for (const auto& behaviour : behavioursConfig) _behaviourConfigById[behaviour->id] = behaviour;
}

RaceCameraBehaviourTransition RaceCameraConfig::GetTransition(const std::string& from, const std::string& to,
                                                              bool fromAny) const {
    // List order decides: with `fromAny`, an entry with an empty `from` beats an exact match that
    // comes after it.
    for (const RaceCameraBehaviourTransition& transition : transitions)
        if (transition.to == to && (transition.from == from || (fromAny && transition.from.empty()))) return transition;
    return {};
}

const RaceCameraBehaviourConfig& RaceCameraConfig::GetBehaviourConfigById(const std::string& id) const {
    const auto found = _behaviourConfigById.find(id);
    if (found == _behaviourConfigById.end()) throw Error("There is no camera behaviour \"{}\"", id);
    return *found->second;
}

}  // namespace race
