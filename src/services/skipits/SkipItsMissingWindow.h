#pragma once

#include "services/Prelude.h"
#include "services/skipits/SkipItsConfig.h"

namespace services {

/// Tells the player that no skip-it is left, if the configuration asks for that.
class SkipItsMissingWindow : public Component {
public:
    std::shared_ptr<SkipItsConfig> _config;
    Ref<SceneObject> _view;

    void CloseWindow() { _view->SetActive(false); }

private:
    void OnCreate() override;
    bool IsWanted() const { return _config && _config->showMissingPopUp; }
};

}  // namespace services
