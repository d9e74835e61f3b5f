/*
 * Turns a position into an English ordinal: 1 to 3 have fixed texts, and 4 gives "4th".
 */
#include "core/text/UserInterfaceUtilities.h"

namespace core {

std::string UserInterfaceUtilities::GetPositionString(int position) {
    switch (position) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(position) + "th";
    }
}

}  // namespace core
