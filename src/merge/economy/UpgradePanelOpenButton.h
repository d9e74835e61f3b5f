#pragma once

#include "core/records/Money.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "merge/Prelude.h"

namespace merge {

class MergeGame;
class UpgradePanel;

/// Opens the upgrade panel, and pulses a mark while something in it is affordable.
class UpgradePanelOpenButton : public Component, public ui::ClickHandler {
public:
    bool isExclamationMarkOpened = false;

    Ref<MergeGame> _mergeGame;
    /// The first step of the upgrade hint, which points at this button.
    Ref<SceneObject> _upgradeTutorial;
    Ref<merge::UpgradePanel> UpgradePanel;
    Ref<ui::Image> exclamationMark;

    void OnPointerClick(const ui::PointerEvent& event) override;
    void UpdateObserverMoney(const core::Money& money);
    void ChangeExclamationMark();
    void UpgradeButtonTutorial();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// Empty until the panel's buttons know their prices.
    Ref<merge::UpgradePanel> _upgradePanel;
};

}  // namespace merge
