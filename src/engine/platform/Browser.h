#pragma once

#include <string>

#include "engine/scene/ClassWide.h"

namespace engine {

/// Opens a web address or a store page on the device.
class Browser {
public:
    /// Always goes to the `Journal` as "url"; nothing really opens until `Enable` has been called.
    static void OpenUrl(const std::string& address);

    /// For the program that a player runs, never for tests or tools.
    static void Enable() { _isEnabled = true; }

private:
    static inline ClassWide<bool> _isEnabled{false};
};

}  // namespace engine
