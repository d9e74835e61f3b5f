#pragma once

#include "engine/scene/ClassWide.h"

namespace sdk {

/// Starts the publisher layer.
class QVKCore {
public:
    /// Starts analytics, remote configuration, adverts and game progression. Once per run; a second call only logs.
    static void Setup();

private:
    static inline engine::ClassWide<bool> _isSetUp;
};

}  // namespace sdk
