#pragma once

#include "engine/reflect/Describe.h"

namespace core {

/// The road behind the merge board.
struct EnvData {
    float animSpeed = 0.4f;
};
BOOST_DESCRIBE_STRUCT(EnvData, (), (animSpeed))

}  // namespace core
