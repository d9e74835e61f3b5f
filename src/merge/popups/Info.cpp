/*
 * Opens and closes the panel with a short scaling tween. `_isActive` follows the last call, not
 * the end of the tween.
 */
#include "merge/popups/Info.h"

#include "engine/tween/Tween.h"
#include "services/analytics/ZenitManager.h"

namespace merge {
namespace {

constexpr float kScaleSeconds = 0.2f;

}  // namespace

void Info::ShowInfoPanek() {
    // A panel that is already open is neither logged nor animated again.
    if (std::exchange(_isActive, true)) return;
    services::ZenitManager::Instance().CarAttributesInfoOpen(isInUpgradePanel ? "new_part_popup" : "attributes_ui");
    infoPanel->SetActive(true);
    if (infoPanelBG) infoPanelBG->SetActive(true);
    // A close that is still playing would hide the panel again.
    tween::KillOwnedBy(infoPanel);
    tween::Scale(infoPanel, 1, kScaleSeconds).From(0.f);
}

void Info::CloseInfoPanek() {
    _isActive = false;
    tween::KillOwnedBy(infoPanel);
    // Captures the panel itself, as PartPopUp::ShowPart may point `infoPanel` at another one
    // before the tween ends.
    tween::Scale(infoPanel, 0, kScaleSeconds).OnComplete([panel = infoPanel] { panel->SetActive(false); });
    if (infoPanelBG) infoPanelBG->SetActive(false);
}

}  // namespace merge
