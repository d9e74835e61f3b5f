/*
 * Race ratings and an error value; a new one must also join the described list, or reflection
 * misses it.
 */
#pragma once

#include "engine/reflect/Describe.h"

namespace legacy {

enum class RaceDificulties { Easy, Challenging, Impossible, Error };
BOOST_DESCRIBE_ENUM(RaceDificulties, Easy, Challenging, Impossible, Error)

}  // namespace legacy
