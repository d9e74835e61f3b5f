#pragma once

#include "engine/reflect/Describe.h"

namespace core {

/// Which hints of the main screen the player has been through.
struct TutorialData {
    bool isUpgradeTutFinish = false;
    bool isDeleteTutFinis = false;
    bool isRaceButonTutFinish = false;
    bool isRaceTutFinish = false;
    bool isFreeRoamOpened = false;
    bool isEventOpened = false;
    bool isDriftTuttorialOpened = false;
};
BOOST_DESCRIBE_STRUCT(TutorialData, (),
                      (isUpgradeTutFinish, isDeleteTutFinis, isRaceButonTutFinish, isRaceTutFinish, isFreeRoamOpened,
                       isEventOpened, isDriftTuttorialOpened))

}  // namespace core
