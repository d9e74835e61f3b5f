/*
 * Shows a car's name and flag and turns them to the camera in each late update, so Initialize must
 * supply the camera first.
 */
#include "race/hud/RaceProfileWidgetView.h"

#include "race/flow/RaceCarProfile.h"

namespace race {

void RaceProfileWidgetView::Initialize(const RaceCarProfile& profile, Ref<SceneObject> camera) {
    _nickname->SetText(profile.name);
    _flag->SetSprite(profile.flag);
    _cameraTransform = camera;
}

void RaceProfileWidgetView::OnLateUpdate() {
    _transformCached->LookAt(_cameraTransform->Position());
}

}  // namespace race
