#pragma once

#include "engine/scene/Ref.h"

namespace services {

/// Reports each spent skip-it as a currency transaction, for as long as it lives.
class SkipItsAnalytics : public engine::Tracked {
public:
    SkipItsAnalytics();
};

}  // namespace services
