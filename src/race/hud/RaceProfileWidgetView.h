#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/Prelude.h"

namespace race {

struct RaceCarProfile;

/// A rival's flag and name, floating over its car.
class RaceProfileWidgetView : public Component {
public:
    /// Its forward points at the camera.
    Ref<SceneObject> _transformCached;
    Ref<ui::Image> _flag;
    Ref<ui::Label> _nickname;

    void Initialize(const RaceCarProfile& profile, Ref<SceneObject> camera);

private:
    void OnLateUpdate() override;

    Ref<SceneObject> _cameraTransform;
};

}  // namespace race
