#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Describe.h"

namespace core {

/// The car's wins and its garage. Every change notifies the observers.
struct CarData : std::enable_shared_from_this<CarData> {
    /// What the speedometer shows.
    int CarTopSpeed = 30;
    float CarRaceSpeed = 3;
    /// Races won, which is also the index of the next race.
    int winedRaceCount = 0;
    int selectedColorIndex = 0;
    int selectedUnderlightIndex = 0;
    int selectedStickerIndex = 0;
    std::vector<int> purchasedColorsIndex;
    std::vector<int> purchasedUnderLightsIndex;
    std::vector<int> purchasedStickersIndex;

    void AddWinnedRaceCount();

    /// Each makes the item owned and equips it.
    void AddIndexToColors(int index);
    void AddIndexToUnderlights(int index);
    void AddIndexToStickers(int index);

    void SetSelectedColor(int index);
    void SetSelectedUnderlight(int index);
    void SetSelectedSticker(int index);

    bool CheckColorListHasIndex(int index) const;
    bool CheckUnderlightListHasIndex(int index) const;
    bool CheckStickerListHasIndex(int index) const;

private:
    void UpdateClass();
};
BOOST_DESCRIBE_STRUCT(CarData, (),
                      (CarTopSpeed, CarRaceSpeed, winedRaceCount, selectedColorIndex, selectedUnderlightIndex,
                       selectedStickerIndex, purchasedColorsIndex, purchasedUnderLightsIndex, purchasedStickersIndex))

}  // namespace core
