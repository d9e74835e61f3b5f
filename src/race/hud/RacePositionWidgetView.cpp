#include "race/hud/RacePositionWidgetView.h"

#include "core/text/UserInterfaceUtilities.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"

namespace race {

void RacePositionWidgetView::Initialize(Ref<RaceCarController> car, Ref<SceneObject> camera) {
    _car = car;
    _cameraTransform = camera;
    // Not in `OnCreate`: a rival is hidden until the line-up, and has its first positions before that.
    RaceController::OnCarRacePositionChanged.AddOnce(this, &RacePositionWidgetView::ShowPosition);
}

void RacePositionWidgetView::OnLateUpdate() {
    _transformCached->LookAt(_cameraTransform->Position());
}

void RacePositionWidgetView::ShowPosition(RaceCarController& car, int position) {
    if (&car != _car.Get()) return;
    const auto& podium = _config->colorsPodium;
    _label->SetText(core::UserInterfaceUtilities::GetPositionString(position));
    _label->SetColor(position <= Count(podium) ? At(podium, position - 1) : _config->colorDefault);
}

}  // namespace race
