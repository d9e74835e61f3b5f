/*
 * Fills a row by handing each value to its own setter; the level gets a prefix, so 7 reads "Lv.
 * 7".
 */
#include "race/hud/PlayerContainer.h"

namespace race {

void PlayerContainer::SetupContainer(SpritePtr icon, SpritePtr flag, std::string name, int carLevel) {
    SetPlayerImages(std::move(icon));
    SetPlayerCountryImages(std::move(flag));
    SetPlayerName(std::move(name));
    SetCarLevel(carLevel);
}

void PlayerContainer::SetCarLevel(int level) {
    _carLevel->SetText(fmt::format("Lv. {}", level));
}

}  // namespace race
