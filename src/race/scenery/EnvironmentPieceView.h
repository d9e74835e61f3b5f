#pragma once

#include "race/Prelude.h"

namespace race {

/// A theme's model for the scenery elements of one id.
class EnvironmentPieceView : public Component {
public:
    std::string id;
};

}  // namespace race
