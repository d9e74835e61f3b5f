/*
 * Opens the upgrade panel and keeps the exclamation mark in line with the player's coins. OnStart
 * fills `_upgradePanel` and has the panel's buttons load their prices. Until then the money
 * observer and OnEnable leave the mark alone, as there are no prices to compare. A click finishes
 * the first hint step, closes the board and opens the panel.
 */
#include "merge/economy/UpgradePanelOpenButton.h"

#include "core/DataManager.h"
#include "engine/tween/Tween.h"
#include "merge/board/MergeGame.h"
#include "merge/economy/UpgradePanel.h"
#include "services/analytics/ZenitManager.h"

namespace merge {
namespace {

// The pulse is started and killed by this id, so no handle to the tween is kept.
constexpr const char* kPulseId = "ExclamationMarkAnimation";

}  // namespace

void UpgradePanelOpenButton::OnEnable() {
    core::DataManager::Instance().ObservableMoney.SubscribeOnce(this, &UpgradePanelOpenButton::UpdateObserverMoney);
    // Coins were spent while the panel hid this button.
    if (_upgradePanel) ChangeExclamationMark();
}

void UpgradePanelOpenButton::OnStart() {
    _upgradePanel = UpgradePanel;
    _upgradePanel->InitializeButtons();
    // What the player can already afford shows before the balance next changes.
    ChangeExclamationMark();
}

void UpgradePanelOpenButton::OnDisable() {
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableMoney.Unsubsribe(this, &UpgradePanelOpenButton::UpdateObserverMoney);
}

void UpgradePanelOpenButton::OnPointerClick(const ui::PointerEvent&) {
    UpgradeButtonTutorial();
    _mergeGame->CloseMergeGame();
    UpgradePanel->OpenPanel();
}

void UpgradePanelOpenButton::UpdateObserverMoney(const core::Money&) {
    if (_upgradePanel) ChangeExclamationMark();
}

void UpgradePanelOpenButton::ChangeExclamationMark() {
    // The old state tells a change from a repeat. The pulse starts only when the mark goes from
    // hidden to shown; if it was already shown, a further balance change leaves the running pulse
    // alone instead of starting another from scale 1.
    const bool wasShown = std::exchange(isExclamationMarkOpened, _upgradePanel->CheckAnyThingBuyable());
    exclamationMark->Object().SetActive(isExclamationMarkOpened);
    if (!isExclamationMarkOpened) {
        tween::Kill(kPulseId);
    } else if (!wasShown) {
        tween::Scale(exclamationMark, 1.1f, 1).From(1.f).Loops(tween::kForever, tween::Loop::Yoyo).Id(kPulseId);
    }
}

// Doesn't set the finished flag, which belongs to the panel's step. Until that is set, each click
// reports this step.
void UpgradePanelOpenButton::UpgradeButtonTutorial() {
    if (core::CurrentTutorial().isUpgradeTutFinish) return;
    _upgradeTutorial->SetActive(false);
    services::ZenitManager::Instance().TutorialStep("UpgradeTuttorial", 1, "OpenUpgradePanel", "completed");
}

}  // namespace merge
