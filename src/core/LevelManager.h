#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"

namespace core {

/// The loading screen: loads a scene behind a progress bar and a tip. The first one created stays for the whole run.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> Instance;

    /// Shown only while a load runs.
    Ref<SceneObject> loaderCanvas;
    Ref<ui::Image> progressBar;
    /// At least one; each load shows one of them.
    std::vector<Ref<SceneObject>> tips;

    /// Ends once the new scene is allowed in.
    Routine LoadScene(int sceneIndex);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// The fill that the bar moves towards.
    float _target = 0;
};

}  // namespace core
