#pragma once

#include "core/text/UserInterfaceUtilities.h"

namespace core {

/// Texts for the older race.
class RaceUtilities {
public:
    static std::string PlacementWithSuffix(int placement) {
        return placement == 0 ? "error" : UserInterfaceUtilities::GetPositionString(placement);
    }
};

}  // namespace core
