#pragma once

#include "engine/config/ConfigAsset.h"

namespace services {

struct SkipItsConfig : engine::ConfigAsset {
    /// Whether asking for a skip-it with none left opens a window that says so.
    bool showMissingPopUp = false;
};
BOOST_DESCRIBE_STRUCT(SkipItsConfig, (), (showMissingPopUp))

}  // namespace services
