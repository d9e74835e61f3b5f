#pragma once

#include "core/screens/CanvasManager.h"
#include "merge/Prelude.h"

namespace merge {

/// The main screen's way into the settings.
class SettingPanelComponent : public Component {
public:
    void OpenSettingsPanel() { core::CanvasManager::Instance().OpenCanvasById(core::CanvasID::SettingsCanvas); }
};

}  // namespace merge
