/*
 * Fills one result row. The rank is read from the sibling index at the time of the call, so place
 * the row first.
 */
#include "core/components/WinLoseEnemyDataHolder.h"

namespace core {

void WinLoseEnemyDataHolder::SetData(std::string enemyName, SpritePtr country, int carLevel, SpritePtr profile) {
    rank->SetText(std::to_string(Object().SiblingIndex() + 1));
    name->SetText(std::move(enemyName));
    carLevel_TXT->SetText(fmt::format("Lv. {}", carLevel));
    image->SetSprite(std::move(country));
    profileIcon->SetSprite(std::move(profile));
}

}  // namespace core
