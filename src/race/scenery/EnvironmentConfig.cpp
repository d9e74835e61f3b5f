/*
 * Joins the parallel lists of decoration ids and materials into a map for GetCustomMaterial, so
 * Initialize must run before a lookup.
 */
#include "race/scenery/EnvironmentConfig.h"

namespace race {

void EnvironmentConfig::Initialize() {
    if (customMaterial.size() < customMaterialId.size()) throw Error("{}: customMaterial is too short", id);
    // Without this, a second call would take the entries of the first for duplicates.
    _customMaterialsById.clear();
    for (std::size_t i = 0; i < customMaterialId.size(); ++i)
        if (!_customMaterialsById.emplace(customMaterialId[i], customMaterial[i]).second)
            throw Error("{}: customMaterialId lists \"{}\" twice", id, customMaterialId[i]);
}

const MaterialPtr& EnvironmentConfig::GetCustomMaterial(const std::string& decorId) const {
    const auto found = _customMaterialsById.find(decorId);
    if (found == _customMaterialsById.end()) throw Error("{}: there is no custom material for \"{}\"", id, decorId);
    return found->second;
}

}  // namespace race
