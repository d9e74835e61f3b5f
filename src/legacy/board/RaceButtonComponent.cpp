/*
 * Rates the next race by comparing the upgrades asked for so far with the car's level, and dresses
 * the button to match. `CheckDifficulty` is the hub: it runs on start and on each notification of
 * the items record, and sets the sprite, text, colour, fill, exclamation mark and tutorial. A tap
 * goes through `CheckRaceDificultyBeforeRace`, which asks first unless the race is easy.
 */
#include "legacy/board/RaceButtonComponent.h"

#include "core/DataManager.h"
#include "legacy/board/RaceDifficultyPopUp.h"
#include "services/analytics/ZenitManager.h"

namespace legacy {
namespace {

constexpr int kRacesInCycle = 20;
constexpr const char* kExclamationId = "RaceButtonExclamationMark";

void ReportTutorial(const std::string& status) {
    services::ZenitManager::Instance().TutorialStep("StartRace", 1, "StartRace", status);
}

}  // namespace

void RaceButtonComponent::OnEnable() {
    core::DataManager::Instance().ObservableItemsData.SubscribeOnce(this, &RaceButtonComponent::ObserveItems);
}

void RaceButtonComponent::OnDisable() {
    // The manager may already be gone when the scene closes, so this asks for an existing one
    // only.
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableItemsData.Unsubsribe(this, &RaceButtonComponent::ObserveItems);
}

void RaceButtonComponent::CheckDifficulty() {
    // Must come before the rating: `ShowRaceTutorial` enables the button again, so until the
    // tutorial is done only an easy race can be tapped.
    if (!core::CurrentTutorial().isRaceButonTutFinish) _raceButton->SetInteractable(false);
    const int difficulty = GetRaceDifficulty();
    if (difficulty == 0) {
        ShowExclamationMark();
        ShowRaceTutorial();
    } else {
        HideExclamationMark();
    }
    SetRaceButtonDifficulty(difficulty);
    UpdateRaceButtonFill(GetRemainingUpgrades());
}

int RaceButtonComponent::GetRaceDifficulty() const {
    const int remaining = GetRemainingUpgrades();
    if (remaining > MAX_CHALLENGING_UPGRADES) return 2;
    return remaining > 0 ? 1 : 0;
}

int RaceButtonComponent::GetRemainingUpgrades() const {
    // Every part starts at level 1, which is no upgrade.
    return CalculateTotalNeededUpgrade() - GetBiggestParts() + PART_TYPES_COUNT;
}

int RaceButtonComponent::CalculateTotalNeededUpgrade() const {
    int total = 0;
    // Includes the race about to be run: after 21 wins the remainder is 1, so entries 0 and 1 are
    // added.
    for (int race = 0; race <= core::CurrentCar()->winedRaceCount % kRacesInCycle; ++race)
        total += At(_minRaceUpgrades->intList, race);
    return total;
}

int RaceButtonComponent::GetBiggestParts() const {
    return core::CurrentItems()->GetCarLevel();
}

void RaceButtonComponent::CheckRaceDificultyBeforeRace() {
    if (GetRaceDifficulty() > 0) return _raceDifficultyPopUp->ShowPopUp();
    StartRace();
}

void RaceButtonComponent::StartRace() {
    // The exchange sets the flag and returns its old value, so completion is reported once.
    if (!std::exchange(core::CurrentTutorial().isRaceButonTutFinish, true)) ReportTutorial("completed");
    CloseShowRaceTutorial();
}

void RaceButtonComponent::ShowExclamationMark() {
    // `CheckDifficulty` can come here repeatedly, and without this the endless tweens would pile
    // up on the mark.
    tween::Kill(kExclamationId);
    _raceExclamationMark->SetActive(true);
    _raceExclamationMark->SetLocalScale(0.9f);
    tween::Scale(_raceExclamationMark, 1, 1).Id(kExclamationId).Loops(tween::kForever, tween::Loop::Yoyo);
}

void RaceButtonComponent::HideExclamationMark() {
    _raceExclamationMark->SetActive(false);
    tween::Kill(kExclamationId);
}

void RaceButtonComponent::ShowRaceTutorial() {
    if (core::CurrentTutorial().isRaceButonTutFinish) return;
    // Tested before the panel is shown, so that a repeated call doesn't report the start again.
    if (!raceButtonTutorial->IsActiveSelf()) ReportTutorial("started");
    raceButtonTutorial->SetActive(true);
    _raceButton->SetInteractable(true);
}

void RaceButtonComponent::CloseShowRaceTutorial() {
    raceButtonTutorial->SetActive(false);
}

void RaceButtonComponent::SetRaceButtonDifficulty(int difficulty) {
    _raceButtonImage->SetSprite(At(_raceDifficultySprites->SPRList, difficulty));
    raceButtonTxt->SetText(At(_raceDifficultyTexts->STRList, difficulty));
    raceButtonTxt->SetColor(At(_raceDifficultyColors->CLRList, difficulty));
}

void RaceButtonComponent::UpdateRaceButtonFill(int remainingUpgrades) {
    // Four missing upgrades fill a quarter, one fills it all. The floor of 1 keeps zero and
    // negative counts from dividing by zero or giving a negative fill.
    tween::Fill(raceButtonFill, 1 / static_cast<float>(std::max(remainingUpgrades, 1)), 0.3f);
}

void RaceButtonComponent::OpenRaceButton() {
    _slide.Back(_raceButton->Object());
    _raceButton->SetInteractable(true);
}

void RaceButtonComponent::CloseRaceButton() {
    _slide.Away(_raceButton->Object(), 0.3f * kScreenWidth);
    _raceButton->SetInteractable(false);
}

}  // namespace legacy
