#pragma once

#include <string>

namespace core {

/// Texts for the race's widgets.
class UserInterfaceUtilities {
public:
    /// "1st", "2nd", "3rd", and "th" after any other number.
    static std::string GetPositionString(int position);
};

}  // namespace core
