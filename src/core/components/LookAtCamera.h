#pragma once

#include "core/base/MonoSingleton.h"
#include "engine/camera/Camera.h"

namespace core {

/// Keeps its object's forward pointing at the main camera.
class LookAtCamera : public MonoSingleton<LookAtCamera> {
public:
    /// Takes the main camera anew.
    void UpdateCamera() { _mainCamera = Camera::Main(); }

protected:
    void OnStart() override { UpdateCamera(); }

    void OnUpdate() override {
        if (_mainCamera) Object().LookAt(_mainCamera->Object().Position());
    }

private:
    Ref<Camera> _mainCamera;
};

}  // namespace core
