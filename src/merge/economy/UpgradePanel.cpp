/*
 * Shows the upgrade buttons in place of the board and keeps them up to date. InitializeButtons
 * binds them once, and each opening loads their data again. The hint starts on opening and repeats
 * on later openings until UpgradePanelTutorialCompleted sets its flag.
 */
#include "merge/economy/UpgradePanel.h"

#include "core/DataManager.h"
#include "engine/tween/Tween.h"
#include "merge/board/MergeGame.h"
#include "merge/economy/UpgradeButtonBase.h"
#include "services/adverts/InterstitialsAndBannerController.h"
#include "services/analytics/ZenitManager.h"

namespace merge {
namespace {

// Step 2 of the hint; UpgradePanelOpenButton reports step 1 under the same tutorial name, so the
// two names must match.
void ReportHint(const std::string& status) {
    services::ZenitManager::Instance().TutorialStep("UpgradeTuttorial", 2, "UpgradeBox", status);
}

}  // namespace

void UpgradePanel::InitializeButtons() {
    for (const auto& button : upgradeButtons) button->InitializeButton();
}

void UpgradePanel::OpenPanel() {
    services::ZenitManager::Instance().LogSoftCurrencyStatus("upgradePanel");
    Object().SetActive(true);
    UpgradePanelTutorialStarted();
    for (const auto& button : upgradeButtons) button->LoadData(*core::CurrentUIData());
}

void UpgradePanel::ClosePanel() {
    // Read before hiding, since afterwards it would be false. It keeps the interstitial from being
    // triggered when the panel was closed already.
    const bool wasShown = Object().IsActiveSelf();
    Object().SetActive(false);
    MergeGame->OpenMergeGame();
    if (wasShown)
        services::InterstitialsAndBannerController::TriggerInterstitial(services::EInterstitialLocation::UpgradeScreen);
}

void UpgradePanel::ShowBoxError(std::string text) {
    constexpr float kShownSeconds = 1.5f;
    BoxError_TXT->SetText(std::move(text));
    BoxError_TXT->Object().SetActive(true);
    tween::After(this, kShownSeconds, [this] {
        BoxError_TXT->Object().SetActive(false);
        BoxError_TXT->SetText("");
    });
}

bool UpgradePanel::CheckAnyThingBuyable() const {
    // Both tests are needed: a button at its top level still holds its last price, which the coins
    // may cover.
    return std::ranges::any_of(
        upgradeButtons, [](const auto& button) { return button->CheckIsBuyable() && button->CheckUpgradeable(); });
}

void UpgradePanel::UpgradePanelTutorialStarted() {
    if (core::CurrentTutorial().isUpgradeTutFinish) return;
    ReportHint("started");
    UpgradePanelTutorial->SetActive(true);
}

void UpgradePanel::UpgradePanelTutorialCompleted() {
    // Sets the flag and looks at its old value in one step, so a second call neither hides the
    // hint nor reports it again.
    if (std::exchange(core::CurrentTutorial().isUpgradeTutFinish, true)) return;
    UpgradePanelTutorial->SetActive(false);
    ReportHint("completed");
}

}  // namespace merge
