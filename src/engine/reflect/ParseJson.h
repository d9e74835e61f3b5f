#pragma once

#include <string_view>

#include "engine/reflect/Json.h"

namespace engine {

/// For text from outside the game. Throws when it is not JSON, or is nested deeper than any sound file is.
Json ParseJson(std::string_view text);

}  // namespace engine
