#pragma once

#include "engine/camera/CameraRecomposer.h"
#include "legacy/Prelude.h"

namespace legacy {

/// Zooms and rolls a virtual camera.
class CameraRecomposerChanger : public Component {
public:
    /// That of its own object unless set.
    Ref<CameraRecomposer> cameraRecomposer;

    void ResetValues() { SetZooomValue(1); }
    void SetDucthValue(float dutchValue) { cameraRecomposer->dutch = dutchValue; }
    void SetZooomValue(float zoomValue) { cameraRecomposer->zoomScale = zoomValue; }

private:
    void OnCreate() override {
        if (!cameraRecomposer) cameraRecomposer = Object().Get<CameraRecomposer>();
    }
    void OnStart() override { ResetValues(); }
};

}  // namespace legacy
