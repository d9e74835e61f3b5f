/*
 * Indexes the themes by id for later lookups. Until `Initialize` has run, the index is empty and
 * every id yields the first theme.
 */
#include "race/scenery/EnvironmentsConfig.h"

namespace race {

void EnvironmentsConfig::Initialize() {
    // Lets a second call start afresh instead of meeting its own entries as duplicates.
    _environmentsById.clear();
    for (const auto& environment : environments) {
        if (!_environmentsById.emplace(environment->id, environment).second)
            throw Error("Two environments have the id \"{}\"", environment->id);
        environment->Initialize();
    }
}

std::shared_ptr<EnvironmentConfig> EnvironmentsConfig::GetEnvironment(const std::string& id) const {
    const auto found = _environmentsById.find(id);
    return found != _environmentsById.end() ? found->second : At(environments, 0);
}

}  // namespace race
