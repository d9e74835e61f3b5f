#pragma once

#include "engine/reflect/Describe.h"

namespace services {

/// The places after which an interstitial may show. The advert service is given the name.
enum class EInterstitialLocation {
    NoInterstitialCall,
    RaceWin,
    RaceLose,
    GarageScreen,
    UpgradeScreen,
    NewTilePopup,
    LevelUpPopup,
};
BOOST_DESCRIBE_ENUM(EInterstitialLocation, NoInterstitialCall, RaceWin, RaceLose, GarageScreen, UpgradeScreen,
                    NewTilePopup, LevelUpPopup)

}  // namespace services
