#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Without white space at either end.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);

/// An `int`, `int64_t`, `float` or `double`, with an optional sign and white space around it; the last two may have a
/// "." and an exponent. Nothing for any other text, and for a number that doesn't fit or isn't finite.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// "rrggbb" or "rrggbbaa"; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view digits);

}  // namespace engine
