/*
 * Fills the card from three lists that share one index, then shows it; closing shrinks it before
 * hiding it.
 */
#include "race/hud/CityInformPanel.h"

#include "engine/tween/Tween.h"

namespace race {

void CityInformPanel::Init(int cityIndex) {
    // The lists run in parallel: with 5 sprites, index 5 becomes 0 for sprite, name and colour
    // alike.
    if (cityIndex >= Count(citySprite_SO->SPRList)) cityIndex = 0;
    city_IMG->SetSprite(At(citySprite_SO->SPRList, cityIndex));
    city_STR->SetText(At(cityString_SO->STRList, cityIndex));
    city_STR->SetColor(At(leagueColor_SO->CLRList, cityIndex));
    OpenPanel();
}

void CityInformPanel::OpenPanel() {
    Object().SetActive(true);
    tween::Scale(*this, 1, 0.5f).From();
}

void CityInformPanel::ClosePanel() {
    // Hidden only when the tween completes, or the shrinking would not be seen.
    tween::Scale(*this, 0, 0.5f).OnComplete([this] { Object().SetActive(false); });
}

}  // namespace race
