#pragma once

#include "merge/Prelude.h"

namespace merge {

/// Shows and hides a panel that explains a car attribute.
class Info : public Component {
public:
    Ref<SceneObject> infoPanel;
    /// Optional: shown behind the panel.
    Ref<SceneObject> infoPanelBG;
    /// In a level-up pop-up, as against on the attribute rows.
    bool isInUpgradePanel = false;

    void ShowInfoPanek();
    void CloseInfoPanek();

private:
    bool _isActive = false;
};

}  // namespace merge
