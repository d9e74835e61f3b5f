/*
 * Compares the configuration's flag with the last applied one at each update, setting the material
 * again only after a change.
 */
#include "race/scenery/EnvironmentRoadView.h"

namespace race {

void EnvironmentRoadView::OnUpdate() {
    if (_usingSimplified != _config->roadUseSimplified) ApplyMaterial();
}

void EnvironmentRoadView::ApplyMaterial() {
    _usingSimplified = _config->roadUseSimplified;
    _meshRenderer->SetOwnMaterial(_usingSimplified ? _config->roadSimplifiedMaterial : _config->roadDefaultMaterial);
}

}  // namespace race
