/*
 * Raises one upgrade level by one per call, then publishes the record through the DataManager so
 * that observers see the new level.
 */
#include "core/records/UIData.h"

#include "core/DataManager.h"

namespace core {

void UIData::UpgradeBoxLevel() {
    ++boxLevel;
    UpdateClass();
}

void UIData::UpgradeClickMultipler() {
    ++clickMultipler;
    UpdateClass();
}

void UIData::UpgradeIncomeMultipler() {
    ++incomeMultipler;
    UpdateClass();
}

void UIData::UpdateClass() {
    DataManager::Instance().ObservableUIData.SetValue(shared_from_this());
}

}  // namespace core
