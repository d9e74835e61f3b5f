/*
 * Takes five items, then locks until `startingTime` has passed or an advert is watched. While
 * locked, OnUpdate records the remaining time every frame, so that CatchUp can subtract the time
 * spent away at the next start.
 */
#include "legacy/bins/OldBin.h"

#include "engine/storage/Prefs.h"
#include "merge/board/BinCountdown.h"
#include "merge/board/Item.h"

namespace legacy {
namespace {

constexpr int kDeletionsBeforeLock = 5;

}  // namespace

void OldBin::OnStart() {
    ShowCapacity(binSize);
    PulseBadge();
    CatchUp();
    ShowCount(LoadCount());
    // Exactly five is kept, as that is the count of a locked bin.
    if (binCounter > kDeletionsBeforeLock) SaveCount(0);
}

void OldBin::CatchUp() {
    const std::optional<merge::StoredBinTimer> stored = merge::ReadBinTimer();
    if (!stored) {
        currentTime = startingTime;
        return;
    }
    // With 50 seconds left, 30 away leave 20 and the lock holds; 80 away give 0 and the bin opens.
    currentTime = static_cast<float>(std::max(stored->remaining - stored->secondsAway, 0.0));
    isActive = currentTime <= 0;
    ShowLock(!isActive);
    if (!isActive) {
        ShowCount(kDeletionsBeforeLock);
    } else if (Prefs::GetInt(BinCountKey) == kDeletionsBeforeLock) {
        SaveCount(0);
    }
}

void OldBin::OnUpdate() {
    if (isActive) return;
    currentTime -= Time::Delta();
    if (currentTime <= 0) Open();
    RecordTime();
}

void OldBin::OnDrop(const ui::PointerEvent& event) {
    if (!isActive || !event.dragged) return;
    Log::Info("{}", event.dragged->tag);
    const Ref<merge::Item> item = merge::Item::DroppedBy(event);
    if (!item || item->Object().tag != merge::Item::kTag) return;

    const bool isFull = Swallow(*item, kDeletionsBeforeLock);
    Log::Info("Delete");
    if (!isFull) return;
    Lock();
    currentTime = startingTime;
    ShowLock(true);
}

void OldBin::OnPointerClick(const ui::PointerEvent&) {
    if (!isActive) OnRewardedAdsButtonClicked();
}

void OldBin::OnRewardedAdsResult(bool isSuccess) {
    if (!isSuccess) return;
    currentTime = 0;
    // Stored here because OnUpdate stops recording once the bin is open.
    Prefs::SetFloat(RemainingTimeKey, 0);
    Open();
    SaveCount(0);
}

void OldBin::BinClose() {
    isActive = false;
    binCounter = 0;
}

void OldBin::Open() {
    isActive = true;
    // The stored five stays until the next deletion overwrites it or the next start clears it.
    ShowCount(0);
    ShowLock(false);
    btnImage->SetSprite(defaultSprite);
}

void OldBin::ShowLock(bool isLocked) {
    SetInteractable(!isLocked);
    ShowTimer(isLocked);
    rvImg->SetActive(isLocked);
}

}  // namespace legacy
