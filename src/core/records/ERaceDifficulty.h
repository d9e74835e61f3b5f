/*
 * Declares the race difficulties and repeats their names so that reflection can list them.
 */
#pragma once

#include "engine/reflect/Describe.h"

namespace core {

enum class ERaceDifficulty { None, Easy, Normal, Challenging, Impossible };
BOOST_DESCRIBE_ENUM(ERaceDifficulty, None, Easy, Normal, Challenging, Impossible)

}  // namespace core
