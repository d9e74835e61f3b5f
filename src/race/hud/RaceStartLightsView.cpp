/*
 * Lights the start lamps from the race's countdown events. OnCreate turns all of them off and then
 * listens: count 2 adds red, 1 adds yellow, and 0 leaves green alone. Other counts, such as 3,
 * change nothing.
 */
#include "race/hud/RaceStartLightsView.h"

#include "race/flow/RaceController.h"

namespace race {
namespace {

void Switch(const RaceStartLightsView::Lights& lights, bool isOn) {
    for (const Ref<SceneObject>& light : lights) light->SetActive(isOn);
}

}  // namespace

void RaceStartLightsView::OnCreate() {
    for (const Lights* lights : {&redLights, &yellowLights, &greenLights}) Switch(*lights, false);
    RaceController::OnCountdown.Add(this, &RaceStartLightsView::ShowCount);
}

void RaceStartLightsView::ShowCount(int count) {
    if (count == 2) Switch(redLights, true);
    if (count == 1) Switch(yellowLights, true);
    if (count == 0) {
        Switch(redLights, false);
        Switch(yellowLights, false);
        Switch(greenLights, true);
    }
}

}  // namespace race
