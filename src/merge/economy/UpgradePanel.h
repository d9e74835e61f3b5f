#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

class MergeGame;
class UpgradeButtonBase;

/// The upgrades, shown in the board's place. It also runs the second step of the upgrade hint.
class UpgradePanel : public Component {
public:
    /// Points at the box upgrade.
    Ref<SceneObject> UpgradePanelTutorial;
    Ref<merge::MergeGame> MergeGame;
    Ref<ui::Label> BoxError_TXT;
    Ref<ui::Button> BackButton;
    std::vector<Ref<UpgradeButtonBase>> upgradeButtons;

    void InitializeButtons();
    void OpenPanel();
    /// Brings the board back, whether the panel was shown or not.
    void ClosePanel();
    void ShowBoxError(std::string text);
    /// Whether the coins cover some upgrade that isn't at its top level.
    bool CheckAnyThingBuyable() const;

    void UpgradePanelTutorialStarted();
    void UpgradePanelTutorialCompleted();

private:
    void OnCreate() override { BackButton->onClick.Add(this, &UpgradePanel::ClosePanel); }
};

}  // namespace merge
