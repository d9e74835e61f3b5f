/*
 * Switches a race button between a locked and an unlocked face, judged by the car's level and the
 * number of races won. CheckButton picks the face when the items data changes, and at exactly the
 * unlock level it plays the breaking of the lock first. A tap on the locked face can only offer
 * discounts; a tap on the unlocked one either warns of a stronger rival or raises onLaunch. The
 * discount flags lie in the shared UI data: the faces set and clear them, and the tap reads them.
 */
#include "merge/hud/NewRaceButtonComponent.h"

#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "merge/popups/ToughOpponentPopUp.h"
#include "services/analytics/ZenitManager.h"

namespace merge {
namespace {

constexpr int kNextRace = -1;

int NextRace() {
    return core::CurrentCar()->winedRaceCount;
}

// Races count from 0 inside and from 1 on screen, so index 4 reads "RACE 5".
std::string RaceText(int race) {
    return fmt::format("RACE {0}", race + 1);
}

std::string CarLevelText(int level) {
    return fmt::format("Lv.{0}", level);
}

// The enum's value is the index, so each list must follow the enum's order.
void ShowOnly(const std::vector<Ref<SceneObject>>& looks, core::RaceButtonSO::Difficulty difficulty) {
    for (const auto& look : looks) look->SetActive(false);
    At(looks, static_cast<int>(difficulty))->SetActive(true);
}

// The two yoyo loops go to the colour and back, 0.4 seconds in all, so the glow ends as it began.
tween::Tween Flash(Ref<ui::Image> glow, Color color) {
    return tween::Tint(glow, color, 0.2f).Loops(2, tween::Loop::Yoyo);
}

}  // namespace

void NewRaceButtonComponent::OnEnable() {
    core::DataManager::Instance().ObservableItemsData.Subscribe(this, &NewRaceButtonComponent::CheckButton);
    // The others appear just before a change of the board, or a save, tells them.
    if (isInPanel && isInToughPanel) CheckButton(*core::CurrentItems());
}

void NewRaceButtonComponent::OnDisable() {
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableItemsData.Unsubsribe(this, &NewRaceButtonComponent::CheckButton);
}

// Example with unlock level 10 and top rival 12: level 9 shows the lock, level 10 plays the unlock
// animation and level 11 opens the button at once. All three get the yellow background, and level
// 12 is the first to get the green one.
void NewRaceButtonComponent::CheckButton(const core::ItemsData& items) {
    const int race = NextRace();
    const int carLevel = items.GetCarLevel();
    const bool isWeaker = carLevel < buttonConfig->GetTopRivals(race);
    topRivalYellowBG->SetActive(isWeaker);
    topRivalGreenBG->SetActive(!isWeaker);

    const bool hasLock = buttonConfig->GetIsRaceLocked(race);
    const int unlockLevel = buttonConfig->GetUnlockLevel(race);
    if (hasLock && carLevel < unlockLevel) return OpenLockedButton(race);
    // The flag goes up as soon as an unlock begins, so later board changes neither replay the
    // animation nor set the face up again.
    if (isUnlockButtonAvailable) return;
    if (hasLock && carLevel == unlockLevel) return PlayUnlockAnimation(race);
    OpenUnlockedButton(race);
}

void NewRaceButtonComponent::OpenLockedButton(int race) {
    const int unlockLevel = buttonConfig->GetUnlockLevel(race);
    // The banner's loop is endless and would go on moving the parent that is hidden below.
    tween::Kill(topRivalID);
    unlockedButton->SetActive(false);
    topRivalParent->SetActive(false);
    lockedButton->SetActive(true);
    OpenDifficultyBanner(race);
    lockedImg->SetActive(true);
    lockedRaceCounterTxt->SetText(RaceText(race));
    unlockTxt->SetText(CarLevelText(unlockLevel));

    const auto offers = core::CurrentUIData();
    // The exchange stores the level and returns the former one, so the offers start once for each
    // new unlock level. A second call with the same level leaves them alone, even if one has been
    // switched off since.
    if (std::exchange(offers->unlockedRaceLevel, unlockLevel) != unlockLevel)
        offers->isTileDiscountActive = offers->isBoxDiscountActive = true;
    isLocked = true;
}

void NewRaceButtonComponent::OpenUnlockedButton(int race) {
    isUnlockButtonAvailable = true;
    isLocked = false;
    const auto offers = core::CurrentUIData();
    offers->isDiscountActive = offers->isTileDiscountActive = offers->isBoxDiscountActive = false;

    lockedButton->SetActive(false);
    lockedImg->SetActive(false);
    unlockedButton->SetActive(true);
    OpenDifficultyButton(race);
    OpenDifficultyBanner(race);
    unlockedRaceCounterTxt->SetText(RaceText(race));
    topRivalParent->SetActive(true);
    topRivalTxt->SetText(CarLevelText(buttonConfig->GetTopRivals(race)));
    LoopTopRivalBanner();
}

// One round takes 5.7 seconds: 0.6 up, 3.5 at the top, 0.6 down and 1 at the bottom. The id
// contains the instance's own number, so ending this loop leaves other buttons' banners running.
void NewRaceButtonComponent::LoopTopRivalBanner() {
    tween::Kill(topRivalID);
    tween::Sequence(this)
        .Id(topRivalID)
        .Append(tween::LocalMove(topRivalParent, tween::Axis::Y, 0, 0.6f).Ease(Ease::OutCubic))
        .Wait(3.5f)
        .Append(tween::LocalMove(topRivalParent, tween::Axis::Y, kBannerSunkY, 0.6f).Ease(Ease::InCubic))
        .Wait(1)
        .Loops(tween::kForever);
}

void NewRaceButtonComponent::PlayUnlockAnimation(int race) {
    // Raised before the animation, because a board change during it would call CheckButton at the
    // same level and start it again.
    isUnlockButtonAvailable = true;
    // The animation needs the lock on show. This also keeps taps counted as locked until
    // OpenUnlockedButton runs, 1.3 seconds in.
    OpenLockedButton(race);
    tween::Sequence(this)
        .Wait(0.4f)
        .Call([this, race] { BreakLock(race); })
        .Wait(0.9f)
        .Call([this, race] { OpenUnlockedButton(race); })
        .Wait(0.1f)
        .Append(Flash(glow1, {1, 0.98f, 0.8f, 1}))
        .Join(Flash(glow2, {1, 0.82f, 0.34f, 1}));
}

void NewRaceButtonComponent::BreakLock(int race) {
    // The exchange stands last in the condition, so the one-time hint is used up only when it is
    // really shown, and not by a button in a panel or by a later race.
    if (race == 0 && !isInPanel && !std::exchange(core::CurrentTutorial().isRaceButonTutFinish, true))
        raceTuttorial->SetActive(true);
    lockedImg->SetActive(false);
    lockedVfx->Stop();
    lockedVfx->Play();
}

void NewRaceButtonComponent::OpenDifficultyBanner(int race) {
    ShowOnly(difficultyBanners, buttonConfig->GetDifficulty(race));
}

void NewRaceButtonComponent::OpenDifficultyButton(int race) {
    ShowOnly(difficultyButtons, buttonConfig->GetDifficulty(race));
}

// OpenRace saves `location`, so this must run before it; otherwise a tap in the tough-opponent
// panel would be saved under whatever the field held before.
void NewRaceButtonComponent::PushFirebaseEvent() {
    if (isInToughPanel) location = "panel_ToughOpponents";
    services::ZenitManager::Instance().RaceButtonTapped(isLocked ? "locked" : "unlocked", location);
}

void NewRaceButtonComponent::OpenRace() {
    tween::PunchScale(*this, Vec3(-0.1f), 0.2f);
    if (isLocked) {
        core::SoundManager::Instance->Play("LockedRaceTap");
        return OfferDiscounts();
    }
    // Saved before the warning check, so a tap that only brings up the warning leaves its place
    // here until another unlocked button is tapped.
    Prefs::SetString("RaceStartLocation", location);
    if (NeedsWarning()) return ShowWarning();
    core::SoundManager::Instance->Play("RaceTap");
    onLaunch.Raise("Easy", kNextRace);
}

void NewRaceButtonComponent::OfferDiscounts() {
    // No discount is offered while the first race is still to be won.
    if (NextRace() <= 0) return;
    Log::Info("RACE LOCKED SHOW POPUP");
    const auto offers = core::CurrentUIData();
    if (offers->isBoxDiscountActive || offers->isTileDiscountActive) discountPanel->SetActive(true);
}

// The button inside the tough-opponent pop-up is exempt, or its tap would just bring up the same
// pop-up again. The comparison is the one behind the yellow background: level 11 against a rival
// of 12 warns, and 12 against 12 does not.
bool NewRaceButtonComponent::NeedsWarning() const {
    return !isInToughPanel && !core::CurrentUIData()->dontShowHardRacePanel &&
           core::CurrentItems()->GetCarLevel() < buttonConfig->GetTopRivals(NextRace());
}

void NewRaceButtonComponent::ShowWarning() {
    // The pop-up may be inactive, so the search has to include inactive objects. The result is
    // kept for later taps.
    if (!toughtPanel) toughtPanel = Scenes::Find<ToughOpponentPopUp>(Search::IncludeInactive)->Get();
    toughtPanel->SetActive(true);
}

void NewRaceButtonComponent::CloseRaceButton() {
    _slide.Away(Object(), kScreenWidth / 2.f);
}

void NewRaceButtonComponent::OpenRaceButton() {
    _slide.Back(Object());
}

}  // namespace merge
