/*
 * Changes the car's record and publishes it. Each change ends in `UpdateClass`, which sets this
 * record as the observed one, so observers run before the call returns. An observer's error
 * reaches the caller with the change already made.
 */
#include "core/records/CarData.h"

#include "core/DataManager.h"

namespace core {

void CarData::AddWinnedRaceCount() {
    ++winedRaceCount;
    UpdateClass();
}

void CarData::AddIndexToColors(int index) {
    // Recorded as owned before it is equipped, since equipping notifies: observers see both
    // changes in a single notification.
    purchasedColorsIndex.push_back(index);
    SetSelectedColor(index);
}

void CarData::AddIndexToUnderlights(int index) {
    purchasedUnderLightsIndex.push_back(index);
    SetSelectedUnderlight(index);
}

void CarData::AddIndexToStickers(int index) {
    purchasedStickersIndex.push_back(index);
    SetSelectedSticker(index);
}

void CarData::SetSelectedColor(int index) {
    selectedColorIndex = index;
    UpdateClass();
}

void CarData::SetSelectedUnderlight(int index) {
    selectedUnderlightIndex = index;
    UpdateClass();
}

void CarData::SetSelectedSticker(int index) {
    selectedStickerIndex = index;
    UpdateClass();
}

bool CarData::CheckColorListHasIndex(int index) const {
    return std::ranges::count(purchasedColorsIndex, index) > 0;
}

bool CarData::CheckUnderlightListHasIndex(int index) const {
    return std::ranges::count(purchasedUnderLightsIndex, index) > 0;
}

bool CarData::CheckStickerListHasIndex(int index) const {
    return std::ranges::count(purchasedStickersIndex, index) > 0;
}

void CarData::UpdateClass() {
    // The record must be owned by a `shared_ptr`, or `shared_from_this` throws. If another record
    // was being observed, this one replaces it.
    DataManager::Instance().ObservableCarData.SetValue(shared_from_this());
}

}  // namespace core
