/*
 * Counts steps towards the next box and asks MergeGame for one when the count reaches the remote
 * amount. Timed steps from OnUpdate and taps from FillSpeedUp both pass through Fill, so they
 * share one counter, one countdown and one bar. A full board empties the bar and may bring up the
 * delete hint. Box level and step size come from the saved UI data, through ObserverLoadData.
 */
#include "merge/board/CreateBoxFillComponent.h"

#include "core/DataManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "merge/board/ItemMotions.h"
#include "merge/board/MergeGame.h"
#include "services/analytics/ZenitManager.h"
#include "services/remote/ABTestManager.h"

namespace merge {
namespace {

constexpr int kBarTweenId = 0;

float StepsPerBox() {
    return static_cast<float>(services::ABTestManager::Instance().box_click_amount);
}

void ReportDeleteTutorial(const std::string& status) {
    services::ZenitManager::Instance().TutorialStep("DeleteTuttorial", 1, "DeleteTuttorial", status);
}

}  // namespace

void CreateBoxFillComponent::FillPackage() {
    if (Time::Now() >= nextFill) Fill();
}

void CreateBoxFillComponent::Fill() {
    if (!_mergeGame->AreItemsLoaded()) return;
    OpenDeleteTutorial();
    if (!_mergeGame->GetEmptyTile()) {
        ResetFillData();
        return;
    }
    // The hint and the reset for a full board come before this test, so they work at box level 0
    // too.
    if (boxLevel == 0) return;

    fillCounter += static_cast<float>(clickMultipler);
    countdown -= static_cast<float>(clickMultipler);
    ShowCountdown();
    // With 10 steps per box and a multiplier of 3, the counter goes 3, 6, 9, 12 and the fourth
    // step makes the box. The 2 left over are dropped, as the reset goes back to 0.
    if (fillCounter >= StepsPerBox()) {
        ResetFillData();
        _mergeGame->CreateNewItem();
    }
    MoveBar(1);
    // A tap moves this on as well, so it puts off the next timed step. The early returns above
    // leave it alone, and FillPackage then tries again each frame.
    nextFill = Time::Now() + fillSecond / fillRate;
}

void CreateBoxFillComponent::FillSpeedUp() {
    Fill();
    if (!_mergeGame->GetEmptyTile()) {
        ClickFailedAnimation();
        OnBoxTapNoSpace.Raise();
        return;
    }
    OnBoxTap.Raise();
    // Replaces the one-second move that Fill has just started, since both use the same tween id,
    // so the bar answers a tap quickly.
    MoveBar(0.1f);
    tapParticle->Emit(1);
}

void CreateBoxFillComponent::ResetFillData() {
    fillCounter = 0;
    countdown = StepsPerBox();
    ShowCountdown();
    tween::Kill(kBarTweenId);
    tapFillImage->SetFillAmount(0);
}

void CreateBoxFillComponent::ClickFailedAnimation() {
    item_motions::Refuse(*boxButton, boxButton->Name(), 25);
}

void CreateBoxFillComponent::OpenDeleteTutorial() {
    const core::TutorialData& tutorial = core::CurrentTutorial();
    if (tutorial.isDeleteTutFinis || !tutorial.isUpgradeTutFinish || _mergeGame->GetEmptyTile()) return;
    // The finished flag is set only on closing, so without this test each further call on a full
    // board would report "started" again.
    if (_deleteTutorial->IsActiveSelf() || _raceTutorial->IsActiveSelf()) return;
    ReportDeleteTutorial("started");
    _deleteTutorial->SetActive(true);
}

void CreateBoxFillComponent::CloseDeleteTuttorial() {
    // Sets the flag and reads its old value in one go, so a second call raises no event and
    // reports nothing.
    if (std::exchange(core::CurrentTutorial().isDeleteTutFinis, true)) return;
    _deleteTutorial->SetActive(false);
    OnBinTutorialClose.Raise();
    ReportDeleteTutorial("completed");
}

void CreateBoxFillComponent::ObserverLoadData(const core::UIData& uiData) {
    boxLevel = uiData.boxLevel;
    clickMultipler = uiData.clickMultipler;
    tapBoxImg->SetSprite(AtOrNearest(_boxSprites_SO->SPRList, boxLevel - 1));
}

void CreateBoxFillComponent::OnEnable() {
    core::DataManager::Instance().ObservableUIData.SubscribeOnce(this, &CreateBoxFillComponent::ObserverLoadData);
    // Changes made while this was disabled were not observed, so the present data is applied by
    // hand.
    ObserverLoadData(*core::CurrentUIData());
}

void CreateBoxFillComponent::OnDisable() {
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableUIData.Unsubsribe(this, &CreateBoxFillComponent::ObserverLoadData);
}

void CreateBoxFillComponent::OnStart() {
    ObserverLoadData(*core::CurrentUIData());
    countdown = StepsPerBox();
}

void CreateBoxFillComponent::ShowCountdown() {
    countdownTxt->SetText(fmt::format("{}", countdown));
}

void CreateBoxFillComponent::MoveBar(float seconds) {
    tween::Kill(kBarTweenId);
    tween::Fill(tapFillImage, fillCounter / StepsPerBox(), seconds).Id(kBarTweenId);
}

}  // namespace merge
