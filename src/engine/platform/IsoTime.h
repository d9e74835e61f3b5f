#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

/// ISO 8601 in UTC, to the millisecond: "2030-01-01T12:00:00.000+00:00".
std::string FormatIsoTime(std::chrono::system_clock::time_point time);

/// An ISO 8601 date and time that ends in "Z" or an offset; nothing for any other text.
std::optional<std::chrono::system_clock::time_point> ParseIsoTime(const std::string& text);

}  // namespace engine
