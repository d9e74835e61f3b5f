#pragma once

#include "engine/config/ConfigAsset.h"
#include "engine/ui/Label.h"
#include "race/Prelude.h"

namespace race {

class RaceCarController;

struct RacePositionWidgetConfig : ConfigAsset {
    Color colorDefault;
    /// For the first few positions.
    std::vector<Color> colorsPodium;
};
BOOST_DESCRIBE_STRUCT(RacePositionWidgetConfig, (), (colorDefault, colorsPodium))

/// A car's running position, floating over it.
class RacePositionWidgetView : public Component {
public:
    std::shared_ptr<RacePositionWidgetConfig> _config;
    /// Its forward points at the camera.
    Ref<SceneObject> _transformCached;
    Ref<ui::Label> _label;

    void Initialize(Ref<RaceCarController> car, Ref<SceneObject> camera);

private:
    void OnLateUpdate() override;

    void ShowPosition(RaceCarController& car, int position);

    Ref<RaceCarController> _car;
    Ref<SceneObject> _cameraTransform;
};

}  // namespace race
